#pragma once

#include "engine/math/Math.h"

#include <array>
#include <cstdint>
#include <vector>

/// Flat contours and paths through space, from which Shapes.h makes solids.
namespace engine::Shapes {

using Contour = std::vector<Vec2>;
using Path = std::vector<Vec3>;

enum class Ends { Open, Joined };

Contour Circle(float radius, int sides = 16);
/// `steps` + 1 points. Degrees run from +x toward +y.
Contour Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps = 8);
/// Centred. A radius of 0 gives four points.
Contour Rectangle(Vec2 size, float cornerRadius = 0, int steps = 3);

/// Replaces each corner by a curve of `steps` + 1 points that starts `radius` before it, or half-way along a short
/// edge.
Contour Rounded(const Contour& contour, float radius, int steps = 3, Ends ends = Ends::Joined);
Path Rounded(const Path& path, float radius, int steps = 3, Ends ends = Ends::Open);
/// A smooth curve through all the points, with `steps` pieces between each two.
Path Spline(const Path& points, int steps = 4);
/// `steps` + 1 values from one to the other.
std::vector<float> Spaced(float from, float to, int steps);

/// Positive when the contour runs from +x toward +y.
float SignedArea(const Contour& contour);
/// Moves every edge inward; a negative distance, outward.
Contour Inset(const Contour& contour, float distance);
/// The contour in the plane at `z`.
Path AtDepth(const Contour& contour, float z);
/// The contour, read as (x, z), in the plane at `y`.
Path AtHeight(const Contour& contour, float y);
/// Triangles that fill a contour which does not cross itself, and run the same way round as it.
std::vector<std::array<std::uint32_t, 3>> Triangulate(const Contour& contour);

}  // namespace engine::Shapes
