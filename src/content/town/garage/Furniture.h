#pragma once

#include "content/town/props/Kit.h"

/// What stands on the garage's floor. Each thing is centred in x, with its back at z = 0 and its front toward -z.
namespace Tavrin::Town::Props {

inline constexpr engine::Vec2 BenchSize{5, 0.9f};
inline constexpr engine::Vec2 RackSize{2, 0.75f};

engine::Shape Workbench();
/// One bay. Its two lower boards are empty.
engine::Shape Rack(int seed);
engine::Shape ToolChest();
engine::Shape Lockers();
/// With its kettle, and a flue up to `flueTop`.
engine::Shape Stove(float flueTop);
engine::Shape Armchair();
engine::Shape Washstand();
engine::Shape Compressor();
engine::Shape GasBottles();
/// A broom, a snow shovel and a pair of skis, leaning on the wall.
engine::Shape LeaningThings();
engine::Shape Ladder();
/// Centred, flat on the floor.
engine::Shape RagRug();

}  // namespace Tavrin::Town::Props
