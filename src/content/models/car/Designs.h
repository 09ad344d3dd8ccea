#pragma once

#include "content/models/CarModel.h"
#include "content/models/Wheels.h"
#include "content/models/car/BodyStyle.h"

namespace Tavrin::Models {

/// All that sets one kind of car apart.
struct CarDesign {
    BodyStyle body;
    float mass = 1200;  ///< kg
    engine::Color paint;
    engine::Color panelTint = engine::Colors::White;  ///< of the doors and lids, for a two-tone livery
    WheelStyle wheels = WheelStyle::Hubcap;
    bool hasRearSeat = true;
    /// Stripes, signs, racks and beacons, in car space.
    engine::Shape (*extras)(const BodyStyle&) = nullptr;
};

CarDesign DesignOf(CarKind kind);

}  // namespace Tavrin::Models
