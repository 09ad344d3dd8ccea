#pragma once

#include "engine/scene/Object.h"

/// Places that serve a car. Each stands on the ground at its pose, and is driven through along its z.
namespace Tavrin::Content {

/// Only what acts: a trigger of that size, for a place that has its own looks.
engine::Object& AddFuelBay(engine::Object& parent, engine::Pose pose, engine::Vec3 size = {5, 3, 8});
engine::Object& AddRepairBay(engine::Object& parent, engine::Pose pose, engine::Vec3 size = {5, 3, 8});

/// The bay under a lit canopy with its sign: 9 m wide and 8 m long.
engine::Object& AddFuelStation(engine::Object& parent, engine::Pose pose);
engine::Object& AddRepairStation(engine::Object& parent, engine::Pose pose);

}  // namespace Tavrin::Content
