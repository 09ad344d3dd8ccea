#pragma once

#include "content/models/Model.h"

#include <array>

namespace Tavrin::Models {

/// A one-axle trailer with a load of firewood. Its origin is on the ground under the axle, and +z is forward.
struct TrailerModel {
    static constexpr float WheelRadius = 0.28f;
    static constexpr std::array<engine::Vec3, 2> Wheels{{{-0.74f, WheelRadius, 0}, {0.74f, WheelRadius, 0}}};
    static constexpr engine::Vec3 Coupling{0, 0.42f, 2.1f};  ///< as high as a car's hitch
    static constexpr engine::Bounds Hull{{-0.62f, 0.42f, -0.95f}, {0.62f, 1.05f, 1.05f}};
    static constexpr engine::Vec3 TailLamp{0.5f, 0.42f, -1};  ///< the right one
    static constexpr engine::Vec3 LegTop{0.12f, 0.45f, 1.6f};

    Model body;                  ///< with tail lamp, brake lamp and indicator materials
    Model leg;                   ///< hangs from LegTop to the ground, and holds it level while it is uncoupled
    std::array<Model, 2> wheel;  ///< left, right
};

/// Made on first use and kept.
const TrailerModel& Trailer();

}  // namespace Tavrin::Models
