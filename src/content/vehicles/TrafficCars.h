#pragma once

#include "vehicle_control/traffic/Mirn_CarController.h"

namespace Tavrin::Content {

enum class TrafficKind { Hatchback, Coupe, Saloon, Van, Bus };

/// The template of a traffic vehicle of that kind, made on first use and kept.
Mirn_CarController& TrafficTemplate(TrafficKind kind);

/// Registers the traffic templates and the resource "Mirn_Settings". Once, at start.
void RegisterTrafficResources();

}  // namespace Tavrin::Content
