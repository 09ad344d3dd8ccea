#pragma once

#include "content/models/Model.h"

#include <array>

namespace Tavrin::Models {

/// The sizes of a car and the places on it. Car space has its origin on the ground, midway between the axles, as the
/// car stands on its wheels; +z is forward, and the driver sits on the left.
struct CarLayout {
    engine::Bounds bounds;  ///< with bumpers, without mirrors
    float mass = 1200;      ///< kg
    engine::Vec3 centerOfMass;
    /// Boxes that stand for the body in collisions. They clear the wheels and the ground.
    std::vector<engine::Bounds> hull;

    float wheelRadius = 0.32f;
    float wheelWidth = 0.19f;
    std::array<engine::Vec3, 4> wheels;  ///< centres: front left, front right, rear left, rear right

    engine::Vec3 driverSeat;  ///< on the cushion
    engine::Vec3 driverEye;
    engine::Vec3 hoodCamera;
    engine::Vec3 exhaust;  ///< the pipe's mouth, which points back
    engine::Vec3 hitch;
    engine::Vec3 spoiler;  ///< where a spoiler's feet stand
    engine::Vec3 roof;     ///< the middle of its top

    // The lamps on the right; negate x for those on the left.
    engine::Vec3 headlamp;
    engine::Vec3 frontIndicator;
    engine::Vec3 tailLamp;
    engine::Vec3 brakeLamp;
    engine::Vec3 reverseLamp;
    engine::Vec3 rearIndicator;
};

/// A dial's needle, to be shown on an object of its own. The face is part of the cabin.
struct Needle {
    enum class Reading { Speed, Revs, Fuel, Heat };

    Reading reading = Reading::Speed;
    /// In car space, pointing at zero. It rises clockwise, which is a negative turn about its own z.
    engine::Pose pose;
    float sweep = 0;      ///< degrees from zero to full scale
    float fullScale = 0;  ///< km/h, rpm, or 1
    Model model;
};

}  // namespace Tavrin::Models
