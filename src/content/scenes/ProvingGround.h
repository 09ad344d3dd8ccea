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

/// The grounds and the walls, with nothing to see.
void AddSurfaces();
/// The whole place, with its sky.
void AddPlace();
/// The place and the player's saloon.
void BuildScene();

}  // namespace Tavrin::Content::ProvingGround
