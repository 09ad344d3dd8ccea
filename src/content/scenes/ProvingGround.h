#pragma once

#include "content/vehicles/Grounds.h"

/// A walled snowfield for trying cars out: a long asphalt straight between a field of packed snow with a junction, and
/// a frozen lake.
namespace Tavrin::Content::ProvingGround {

/// A place on that ground with a clear run ahead.
engine::Pose StartOn(Ground ground);
/// The middle of the junction on the packed snow, which lies straight ahead of the start there.
inline constexpr engine::Vec3 Junction{60, 0, 60};
inline constexpr float RoadWidth = 16;
/// The middle of the crash lane's wall, on the concrete apron behind the start; it faces the start.
inline constexpr engine::Vec3 CrashWall{-20, 0, -86};
/// Across the packed snow, beyond the junction.
inline constexpr engine::Vec3 SpikeStrip{30, 0, 130};
/// Where the slow zone on the straight begins; it is 40 m long.
inline constexpr engine::Vec3 SlowZone{0, 0, 500};
/// A gate on the frozen lake that sends a car, with its trailer, back to the lake's start.
inline constexpr engine::Vec3 TeleporterGate{-100, 0, 130};

/// The grounds and the walls, with nothing to see.
void AddSurfaces();
/// The whole place, with its sky.
void AddPlace();
/// The place, its services and the player's saloon.
void BuildScene();

}  // namespace Tavrin::Content::ProvingGround
