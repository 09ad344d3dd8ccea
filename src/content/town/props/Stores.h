#pragma once

#include "content/town/props/Kit.h"

/// What stands about in workshops and yards.
namespace Tavrin::Town::Props {

engine::Shape Barrel(engine::Surface paint);
/// Lying flat, centred on the origin.
engine::Shape Tyre();
engine::Shape TyreStack(int count);
engine::Shape Crate(engine::Vec3 size);
engine::Shape Carton(engine::Vec3 size);
engine::Shape JerryCan(engine::Surface paint);
/// Tins, bottles and boxes, side by side along x from 0 to `length`.
engine::Shape OddsAndEnds(float length, float tallest, int seed);
/// Split logs with their ends to the front, centred in x and z.
engine::Shape Firewood(int columns, int rows);

}  // namespace Tavrin::Town::Props
