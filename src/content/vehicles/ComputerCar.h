#pragma once

#include "content/models/CarModel.h"
#include "content/vehicles/VehicleBuilder.h"

namespace Tavrin::Content {

struct ComputerCarDescription {
    Models::CarKind kind = Models::CarKind::Coupe;
    std::optional<engine::Color> paint{};  ///< in place of the model's own
    float topSpeed = 70;                   ///< km/h
    /// As a VehicleDescription's.
    std::vector<std::string> figures{"vehicles/saloon.json"};
    /// JSON files that set the driver's fields, each written over the last.
    std::vector<std::string> driverFigures{"vehicles/computer_driver.json"};
    /// Off for a car that must stay whole while far away: the cheap form drops its repair.
    bool levelOfDetail = true;
    /// Low beams on from the start. Like every car in town, a computer car drives with them after dark only.
    bool headlights = false;
};

struct ComputerCar {
    BuiltVehicle vehicle;
    Zelk_AI& driver;
};

/// Makes `root` a whole car in its cheap form, with a computer driver who races along waypoints and avoids cars and
/// walls. Its role is the caller's to add. Call it where BuildVehicle may be called.
ComputerCar BuildComputerCar(engine::Object& root, const ComputerCarDescription& description);

}  // namespace Tavrin::Content
