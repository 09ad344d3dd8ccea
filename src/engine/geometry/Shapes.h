#pragma once

#include "engine/geometry/Contours.h"
#include "engine/geometry/Shape.h"

/// The solids and sheets that models are made of. They come white, and centred on the origin unless they are given
/// points. Round ones stand along y. Contours may run either way round.
namespace engine::Shapes {

// Boxes. A bevel is shaded as if it were round, and costs 44 triangles in place of 12.

Shape Box(Vec3 size, float bevel = 0);
Shape BoxBetween(Vec3 corner, Vec3 oppositeCorner, float bevel = 0);
/// Really round at the edges, for cushions and drifts. About 200 triangles at two steps.
Shape RoundedBox(Vec3 size, float radius, int steps = 2);
/// A box from point to point; `section` is its width and height.
Shape Beam(Vec3 from, Vec3 to, Vec2 section, float bevel = 0);

// Round things

/// Spins a profile of (radius, y) round the y axis. A profile that runs upward faces outward.
Shape Lathe(const Contour& profile, int sides = 16, float creaseDegrees = 40);
Shape Cylinder(float radius, float height, int sides = 16, float bevel = 0);
/// From y = 0 up.
Shape Cone(float bottomRadius, float topRadius, float height, int sides = 12);
/// A cylinder from point to point.
Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 8, float bevel = 0);
Shape Sphere(float radius, int sides = 12);
Shape Torus(float radius, float tubeRadius, int sides = 24, int tubeSides = 8);

// Sheets, with one side

/// Clockwise as seen from the front, from the corner with uv (0, 0): lower left, upper left, upper right, lower right.
Shape Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d);
/// Upright and facing -z, so that it reads the right way round to one who looks along +z.
Shape Card(Vec2 size);
/// Fills a loop that is nearly flat. It faces the side from which the loop runs clockwise; see Shape::Facing.
Shape Polygon(const Path& loop);
/// A smooth sheet through `pointAt(u, v)` for u and v in 0..1. With u along x and v along z it faces up.
Shape Sheet(int columns, int rows, const std::function<Vec3(float u, float v)>& pointAt);
/// A sheet through rows of equally many points. With each row along x, and the rows along z, it faces up.
Shape Skin(const std::vector<Path>& rows, Ends rowEnds = Ends::Open, float creaseDegrees = 40);

// Solids from contours

/// A front view (x, y), made `depth` thick along z.
Shape Extrude(const Contour& front, float depth, float bevel = 0);
/// A side view (z, y), made `width` wide along x.
Shape ExtrudeAcross(const Contour& side, float width, float bevel = 0);
/// A plan (x, z), raised from y = 0.
Shape ExtrudeUp(const Contour& plan, float height, float bevel = 0);
/// A closed solid through loops of equally many points.
Shape Loft(const std::vector<Path>& loops, float creaseDegrees = 40);
/// Draws a section along a path. The section's y starts toward `up` and twists as little as it can.
Shape Sweep(const Contour& section, const Path& path, Ends ends = Ends::Open, Vec3 up = Axis::Up);
Shape Tube(const Path& path, float radius, int sides = 8, Ends ends = Ends::Open);

}  // namespace engine::Shapes
