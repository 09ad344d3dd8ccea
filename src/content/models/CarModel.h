#pragma once

#include "content/models/CarLayout.h"

namespace Tavrin::Models {

enum class CarKind { Saloon, Coupe, Hatchback, Police, Van, Bus };

/// A piece that a crash can loosen.
struct CarPanel {
    enum class Kind { Hood, Trunk, Door, FrontBumper, RearBumper };

    std::string name;
    Kind kind = Kind::Door;
    engine::Vec3 hinge;      ///< in car space; the model's origin. Its mesh's bounds serve as its collider
    engine::Vec3 openAngle;  ///< Euler degrees
    Model model;
};

/// One lens, with one material.
struct CarLamp {
    Finish kind = Finish::Headlamp;
    engine::Vec3 position;  ///< in car space; the model's origin
    Model model;
};

/// A whole car, ready to drive. Its Paint faces wear `paint`; for another colour use
/// `model.With(Finish::Paint, MakeCarPaint(color))`.
struct CarModel {
    CarLayout layout;
    std::shared_ptr<engine::Material> paint;

    // The full form: show all of these.
    Model body;   ///< in car space, with at most 5,000 vertices, for denting
    Model cabin;  ///< in car space: seats, dashboard, grille, mirrors, and what lies under the hood and the floor
    std::vector<CarPanel> panels;
    std::vector<CarLamp> lamps;
    std::vector<Needle> needles;
    Model steeringWheel;  ///< turns about its own z
    engine::Pose steeringWheelPose;

    /// The cheap form, for racers and traffic: all but the wheels in one mesh, with dark windows. Its lamps are
    /// material slots: `whole.SlotOf(Finish::BrakeLamp)`.
    Model whole;

    // Centred and spinning about x. [0] is for the left side, [1] for the right.
    std::array<Model, 2> wheel;
    std::array<Model, 2> cheapWheel;
};

/// Made on first use and kept.
const CarModel& CarModelOf(CarKind kind);

}  // namespace Tavrin::Models
