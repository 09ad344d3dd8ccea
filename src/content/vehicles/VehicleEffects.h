#pragma once

#include "content/models/CarLayout.h"
#include "content/vehicles/VehicleBuilder.h"

class Zelk_Lights;

namespace Tavrin::Content {

/// The player's car gets every lamp. Others get lenses that glow, and light only the road ahead.
enum class LampDetail { Full, Simple };

/// Lamps, exhaust steam, sprays, sparks and sound. Call it once the bodywork is on.
void BringToLife(const BuiltVehicle& vehicle, const Models::CarLayout& layout, LampDetail lamps = LampDetail::Full);

/// The light switches, and lamps that glow through every lens that is drawn on the vehicle by now.
Zelk_Lights& AddLamps(const BuiltVehicle& vehicle, const Models::CarLayout& layout, LampDetail detail);

/// Exhaust steam, sprays, sparks and sound, for a car with lamps of its own. Wheels lay their marks without it.
void AddSteamSprayAndSound(const BuiltVehicle& vehicle, const Models::CarLayout& layout);

/// Shows the needles under `cabin`, which is in car space, and moves them and the steering wheel, if there is one.
void AddInstruments(const BuiltVehicle& vehicle, engine::Object& cabin, const std::vector<Models::Needle>& needles,
                    engine::Object* steeringWheel);

}  // namespace Tavrin::Content
