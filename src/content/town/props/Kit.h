#pragma once

#include "content/models/Palette.h"
#include "engine/geometry/Shapes.h"

#include <array>
#include <string_view>

/// The painted pieces that the town's things are put together from. Unless it says otherwise, a thing stands on y = 0
/// and shows its front to one who looks along +z.
namespace Tavrin::Town::Props {

engine::Shape Block(engine::Vec3 corner, engine::Vec3 oppositeCorner, engine::Surface surface, float bevel = 0);
/// A box that stands on y = 0, centred in x and z. It has no underside.
engine::Shape Standing(engine::Vec3 size, engine::Surface surface);
/// An upright rectangle with one side.
engine::Shape Panel(engine::Vec3 center, engine::Vec2 size, engine::Surface surface);
/// A flat figure with one side, in the plane at `z`.
engine::Shape Figure(const engine::Shapes::Contour& contour, float z, engine::Surface surface);
engine::Shape Disc(engine::Vec3 center, float radius, engine::Surface surface, int sides = 14);
engine::Shape Words(std::string_view text, engine::Vec3 center, float height, engine::Surface surface);
/// A round bar with open ends.
engine::Shape Pole(engine::Vec3 from, engine::Vec3 to, float radius, engine::Surface surface, int sides = 5);

/// Snow on a level rectangle: `center` lies on what carries it.
engine::Shape SnowCap(engine::Vec3 center, engine::Vec2 size, float depth);
/// A fir with snow on its boughs, one metre high: scale it to the tree's height.
engine::Shape SnowyFir(int tiers, int sides);
/// A round heap of snow.
engine::Shape SnowHeap(float radius, float height, int sides = 8);

template <class T, std::size_t Count>
const T& AnyOf(const std::array<T, Count>& choices, engine::Random& random) {
    return choices[random.Int(0, int(Count))];
}

}  // namespace Tavrin::Town::Props
