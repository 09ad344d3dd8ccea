#pragma once

#include "content/town/props/Kit.h"

namespace Tavrin::Town::Props {

enum class Emblem { Spanner, Drop, Cog, Flag, Wheel, Star, Snowflake };

/// A lit round sign with the same face on both sides, centred on the origin.
engine::Shape Roundel(Emblem emblem, float radius, std::uint32_t rgb);
/// A roundel on a tall post.
engine::Shape PylonSign(Emblem emblem, std::uint32_t rgb);
/// Lit letters on a board that is centred on the origin, with its back at z = 0.
engine::Shape NameBoard(std::string_view name, float letterHeight, engine::Surface board);
/// Its back is at z = 0.
engine::Shape WallLantern();

enum class RoadSign { Crossroads, Slippery, SpeedLimit };
engine::Shape SignPost(RoadSign sign);

}  // namespace Tavrin::Town::Props
