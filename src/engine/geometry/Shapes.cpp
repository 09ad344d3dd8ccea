/*
 * Builds the basic solids and surfaces that other shapes start from. Most of them lay out vertices
 * in rows and let one helper join neighbouring rows with quads; closed rows repeat their first
 * column at the end, so that texture coordinates can run from 0 to 1 without jumping back. Lathed
 * shapes work out normals from their profile, while sheets, skins and lofts leave them to Smooth.
 * Extrusions and open sweeps become lofts, which are a skin with two caps. Boxes and lofts put
 * their winding right at the end, so the steps before only need to be consistent.
 */
#include "engine/geometry/Shapes.h"

#include <algorithm>

namespace engine::Shapes {
namespace {

// The corners go round the quad in order. Where two of them coincide, as at a pole, one triangle
// has no area and is left out, and the other still closes the surface.
void AddQuad(Shape& shape, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    shape.AddFace(a, b, c);
    shape.AddFace(a, c, d);
}

/// Joins vertices that lie in rows of `columns`.
void AddGridFaces(Shape& shape, std::uint32_t columns) {
    // Uses all vertices of the shape, so it has to run before anything but the grid is added. With
    // three columns, vertex 0 starts the quad 0, 3, 4, 1; the last column starts none, since its
    // next vertex belongs to another row.
    for (std::uint32_t at = 0; at + columns < shape.vertices.size(); ++at) {
        if (at % columns != columns - 1)
            AddQuad(shape, at, at + columns, at + columns + 1, at + 1);
    }
}

/// For a solid round the origin with no hollows.
void TurnFacesOutward(Shape& shape) {
    for (Shape::Face& face : shape.faces) {
        if (Dot(shape.AreaNormal(face), shape.vertices[face.corners[0]].position) < 0)
            std::swap(face.corners[1], face.corners[2]);
    }
}

// A box has three vertices at each corner, one for each face there. A corner's bits say on which side of each axis it
// is.
std::uint32_t BoxVertex(int corner, int axis) {
    // Corner 5 has bits 101, so it lies at positive x, negative y and positive z; its vertex for
    // the y face is 16.
    return corner * 3 + axis;
}

void AddBoxBevels(Shape& box) {
    for (int corner = 0; corner < 8; ++corner) {
        box.AddFace(BoxVertex(corner, 0), BoxVertex(corner, 1), BoxVertex(corner, 2));
        for (int along = 0; along < 3; ++along) {
            // Setting a bit that is already set changes nothing, so each of the twelve edges is
            // met once, from its lower end.
            const int other = corner | 1 << along, u = (along + 1) % 3, v = (along + 2) % 3;
            if (other != corner)
                AddQuad(box, BoxVertex(corner, u), BoxVertex(corner, v), BoxVertex(other, v), BoxVertex(other, u));
        }
    }
}

Quat Toward(Vec3 direction) {
    const Vec3 forward = Normalized(direction);
    // The up direction must not be parallel to the view, so steep directions use another one.
    return LookRotation(forward, Abs(forward.y) > 0.999f ? Axis::Forward : Axis::Up);
}

/// A point of a profile, with the normal there. A crease has two.
struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
    float v;
};

std::vector<ProfilePoint> WithNormals(const Contour& profile, float creaseDegrees) {
    const float leastCosine = std::cos(Radians(creaseDegrees));
    const auto normalOf = [&](std::size_t edge) {
        const Vec2 along = profile[edge + 1] - profile[edge];
        // Turns the edge a quarter clockwise: an edge going up gets a normal away from the axis. A
        // profile therefore has to run from bottom to top round its solid, with no equal
        // neighbours, as those have no direction.
        return Normalized(Vec2(along.y, -along.x));
    };
    std::vector<ProfilePoint> points;
    const std::size_t last = profile.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        // The first and last points have one edge only, and use it for both sides.
        const Vec2 before = normalOf(i == 0 ? 0 : i - 1), after = normalOf(std::min(i, last - 1));
        const float v = float(i) / last;
        if (glm::dot(before, after) >= leastCosine) {
            points.push_back({profile[i], Normalized(before + after), v});
        } else {
            // Two points in one place. The strip between them has no area, so AddFace leaves it
            // out and only the jump in normals remains.
            points.push_back({profile[i], before, v});
            points.push_back({profile[i], after, v});
        }
    }
    return points;
}

float SignedVolume(const Shape& shape) {
    const Vec3 center = shape.Extent().Center();
    float sixfold = 0;
    // Sums the pyramids from the centre to each face: twice the area times the height, over six.
    // Faces pointing outward make it positive.
    for (const Shape::Face& face : shape.faces)
        sixfold += Dot(shape.AreaNormal(face), shape.vertices[face.corners[0]].position - center);
    return sixfold / 6;
}

Shape& Outward(Shape& solid) {
    return SignedVolume(solid) < 0 ? solid.Flip() : solid;
}

Shape SweepWithCrease(const Contour& section, const Path& path, Ends ends, Vec3 up, float creaseDegrees) {
    const std::size_t count = path.size();
    const bool joined = ends == Ends::Joined;
    std::vector<Path> loops;
    for (std::size_t i = 0; i < count; ++i) {
        // At the ends of an open path the missing arm is a point minus itself, so it has no length
        // and only the other arm sets the direction.
        const Vec3 before = Normalized(path[i] - path[i > 0 || joined ? (i + count - 1) % count : i]);
        const Vec3 after = Normalized(path[i + 1 < count || joined ? (i + 1) % count : i] - path[i]);
        const Vec3 forward = Normalized(before + after);
        if (Abs(Dot(up, forward)) > 0.999f)
            up = Abs(forward.z) < 0.9f ? Axis::Forward : Axis::Up;
        const Vec3 right = Normalized(Cross(up, forward));
        // `up` carries over to the next point, so the section turns along with the path instead of
        // being set anew at each bend.
        up = Cross(forward, right);

        // At a bend the section is stretched across it, so that both arms keep their thickness.
        const bool bends = !IsZero(before) && !IsZero(after);
        const Vec3 bend = bends ? Normalized(after - before) : Vec3();
        // The dot product is the cosine of half the turn: a right angle gives 1 / 0.707 - 1, or 41
        // percent more. The lower limit stops sharp bends at twice the width.
        const float stretch = 1 / Max(Dot(forward, after), 0.5f) - 1;
        Path& loop = loops.emplace_back();
        for (Vec2 point : section) {
            const Vec3 offset = right * point.x + up * point.y;
            loop.push_back(path[i] + offset + bend * (Dot(offset, bend) * stretch));
        }
    }
    if (!joined)
        return Loft(loops, creaseDegrees);
    // The first loop again, to close the ring. Smooth matches corners by position, so no seam
    // shows in the normals.
    loops.push_back(loops.front());
    Shape ring = Skin(loops, Ends::Joined, creaseDegrees);
    return Outward(ring);
}

}  // namespace

Shape Box(Vec3 size, float bevel) {
    const Vec3 half = glm::abs(size) / 2.f;
    // Leaves a little of each flat face: a board 4 cm thick gets a bevel of at most 1.9 cm.
    bevel = Min(bevel, 0.95f * Min(half.x, Min(half.y, half.z)));
    Shape box;
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 side(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
        const Vec3 unit = side / 2.f + 0.5f;
        const Vec2 uvs[] = {{unit.z, unit.y}, {unit.x, unit.z}, {unit.x, unit.y}};
        for (int axis = 0; axis < 3; ++axis) {
            Vec3 normal;
            normal[axis] = side[axis];
            // Pulled in by the bevel on all axes, then pushed back out along its own: with half
            // sizes of 0.5 and a bevel of 0.1, the x vertex of corner 7 is at (0.5, 0.4, 0.4).
            box.vertices.push_back({side * (half - bevel) + normal * bevel, normal, uvs[axis]});
        }
    }
    for (int axis = 0; axis < 3; ++axis) {
        const int u = 1 << (axis + 1) % 3, v = 1 << (axis + 2) % 3;
        for (int base : {0, 1 << axis})
            AddQuad(box, BoxVertex(base, axis), BoxVertex(base | u, axis), BoxVertex(base | u | v, axis),
                    BoxVertex(base | v, axis));
    }
    if (bevel > 0)
        AddBoxBevels(box);
    // Works because the box is still centred on the origin; callers move it afterwards.
    TurnFacesOutward(box);
    return box;
}

Shape BoxBetween(Vec3 corner, Vec3 oppositeCorner, float bevel) {
    return Box(oppositeCorner - corner, bevel).Move((corner + oppositeCorner) / 2.f);
}

Shape RoundedBox(Vec3 size, float radius, int steps) {
    radius = Min(radius, Min(size.x, Min(size.y, size.z)) / 2);
    const Vec3 core = size / 2.f - radius;
    // Each quarter has its own column at both ends, because neighbouring quarters share an angle
    // there but not a corner. One more repeats the first: two steps make 13. `steps` must be at
    // least 1.
    const std::uint32_t columns = 4 * (steps + 1) + 1;
    Shape box;
    const auto addLoop = [&](float latitude, float side, float reach) {
        for (std::uint32_t column = 0; column < columns; ++column) {
            const int quarter = column / (steps + 1) % 4;
            const float longitude = Pi / 2 * (quarter + float(column % (steps + 1)) / steps);
            const Vec3 normal(std::cos(longitude) * std::cos(latitude), std::sin(latitude),
                              std::sin(longitude) * std::cos(latitude));
            const Vec3 corner(quarter % 3 == 0 ? reach : -reach, side, quarter < 2 ? reach : -reach);
            box.vertices.push_back({corner * core + normal * radius, normal, {}});
        }
    };
    // Loops have to go from bottom to top. The outer two shrink to the axis in the core and close
    // the flat ends; latitude 0 comes twice, and the walls stretch between.
    addLoop(-Pi / 2, -1, 0);
    for (float latitude : Spaced(-Pi / 2, 0, steps))
        addLoop(latitude, -1, 1);
    for (float latitude : Spaced(0, Pi / 2, steps))
        addLoop(latitude, 1, 1);
    addLoop(Pi / 2, 1, 0);
    AddGridFaces(box, columns);
    return box.ProjectUvs();
}

Shape Beam(Vec3 from, Vec3 to, Vec2 section, float bevel) {
    return Box({section, Distance(from, to)}, bevel).Place({(from + to) / 2.f, Toward(to - from)});
}

Shape Lathe(const Contour& profile, int sides, float creaseDegrees) {
    const Contour round = Circle(1, sides);
    Shape shape;
    for (const ProfilePoint& point : WithNormals(profile, creaseDegrees)) {
        for (int side = 0; side <= sides; ++side) {
            // The remainder makes the last column reuse the first point exactly, so the seam can't
            // gape through rounding.
            const auto spin = [at = round[side % sides]](Vec2 flat) {
                return Vec3(at.x * flat.x, flat.y, at.y * flat.x);
            };
            shape.vertices.push_back({spin(point.position), spin(point.normal), {float(side) / sides, point.v}});
        }
    }
    AddGridFaces(shape, sides + 1);
    return shape;
}

Shape Cylinder(float radius, float height, int sides, float bevel) {
    const float top = height / 2;
    if (bevel <= 0)
        return Cone(radius, radius, height, sides).Move(0, -top, 0);
    const float flat = radius - bevel;
    // The profile needs a bevel smaller than the radius and than half the height, or it would fold
    // back on itself.
    return Lathe({{0, -top}, {flat, -top}, {radius, bevel - top}, {radius, top - bevel}, {flat, top}, {0, top}}, sides);
}

Shape Cone(float bottomRadius, float topRadius, float height, int sides) {
    Contour profile{{0, 0}, {bottomRadius, 0}, {topRadius, height}, {0, height}};
    // A pointed cone has its last two points in one place, and WithNormals can't take a direction
    // from those.
    profile.erase(std::unique(profile.begin(), profile.end()), profile.end());
    return Lathe(profile, sides, 10);
}

Shape Rod(Vec3 from, Vec3 to, float radius, int sides, float bevel) {
    // The cylinder stands along y, so the right-hand turn first lays it along z, the axis that
    // Toward aims.
    return Cylinder(radius, Distance(from, to), sides, bevel)
        .Place({(from + to) / 2.f, Toward(to - from) * Euler(90, 0, 0)});
}

Shape Sphere(float radius, int sides) {
    Shape sphere = Lathe(Arc({}, radius, -90, 90, std::max(sides / 2, 2)), sides, 180);
    // Replaces the normals taken from the flat profile edges with exact ones, which are this
    // simple while the centre is the origin.
    for (Shape::Vertex& vertex : sphere.vertices)
        vertex.normal = vertex.position / radius;
    return sphere;
}

Shape Torus(float radius, float tubeRadius, int sides, int tubeSides) {
    return Lathe(Arc({radius, 0}, tubeRadius, -90, 270, tubeSides), sides, 180);
}

Shape Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // The diagonals give a fair normal even if the four corners don't quite lie in one plane.
    const Vec3 normal = Normalized(Cross(Normalized(c - a), Normalized(d - b)));
    Shape quad{{{a, normal, {0, 0}}, {b, normal, {0, 1}}, {c, normal, {1, 1}}, {d, normal, {1, 0}}}, {}};
    AddQuad(quad, 0, 1, 2, 3);
    return quad;
}

Shape Card(Vec2 size) {
    const Vec2 half = size / 2.f;
    return Quad({-half, 0}, {-half.x, half.y, 0}, {half, 0}, {half.x, -half.y, 0});
}

Shape Polygon(const Path& loop) {
    Vec3 areaNormal;
    // Triangles fanned from the first corner. In a hollow outline those that overshoot point the
    // other way and cancel out. Fewer than three points, or points on one line, sum to zero and
    // give an empty shape.
    for (std::size_t i = 2; i < loop.size(); ++i)
        areaNormal += Cross(loop[i - 1] - loop[0], loop[i] - loop[0]);
    if (SquaredLength(areaNormal) == 0)
        return {};

    const Vec3 normal = areaNormal / Length(areaNormal);
    // Turns the loop to face along z, so that dropping z keeps its true size; the same flat points
    // serve as texture coordinates, in metres.
    const Quat flatten = Inverse(Toward(normal));
    Shape polygon;
    Contour flat;
    for (Vec3 point : loop) {
        flat.emplace_back(flatten * point);
        polygon.vertices.push_back({point, normal, flat.back()});
    }
    for (const auto& [a, b, c] : Triangulate(flat))
        polygon.AddFace(a, b, c);
    return polygon;
}

Shape Sheet(int columns, int rows, const std::function<Vec3(float, float)>& pointAt) {
    Shape sheet;
    for (float v : Spaced(0, 1, rows)) {
        for (float u : Spaced(0, 1, columns))
            sheet.vertices.push_back({pointAt(u, v), {}, {u, v}});
    }
    AddGridFaces(sheet, columns + 1);
    return sheet.Smooth(80);
}

Shape Skin(const std::vector<Path>& rows, Ends rowEnds, float creaseDegrees) {
    // The first row sets the width: a shorter one makes at() throw. It takes at least two rows and
    // two columns, as the coordinates are divided by one less than each.
    const std::size_t columns = rows.front().size() + (rowEnds == Ends::Joined);
    Shape skin;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < columns; ++column) {
            const Vec2 uv(float(column) / (columns - 1), float(row) / (rows.size() - 1));
            skin.vertices.push_back({rows[row].at(column % rows.front().size()), {}, uv});
        }
    }
    AddGridFaces(skin, std::uint32_t(columns));
    return skin.Smooth(creaseDegrees);
}

Shape Extrude(const Contour& front, float depth, float bevel) {
    const float half = depth / 2;
    if (bevel <= 0)
        return Loft({AtDepth(front, -half), AtDepth(front, half)});
    const Contour face = Inset(front, bevel);
    // Bevels that go in as far as they go back meet the sides at 45 degrees, under the crease of
    // 50, so they shade round, while square corners of the outline stay sharp.
    return Loft({AtDepth(face, -half), AtDepth(front, bevel - half), AtDepth(front, half - bevel), AtDepth(face, half)})
        .Smooth(50);
}

Shape ExtrudeAcross(const Contour& side, float width, float bevel) {
    return Extrude(side, width, bevel).Turn(0, -90, 0);
}

Shape ExtrudeUp(const Contour& plan, float height, float bevel) {
    // The outline's y becomes z, and the lift puts the underside at height 0.
    return Extrude(plan, height, bevel).Turn(90, 0, 0).Move(0, height / 2, 0);
}

Shape Loft(const std::vector<Path>& loops, float creaseDegrees) {
    Shape solid = Skin(loops, Ends::Joined, creaseDegrees);
    solid += Polygon(loops.front());
    // Both caps wind like their loops, so one must be flipped to face away from the other. Outward
    // can then turn the whole solid at once. They come after the smoothing in Skin, which keeps
    // the rims sharp.
    solid += Polygon(loops.back()).Flip();
    return Outward(solid);
}

Shape Sweep(const Contour& section, const Path& path, Ends ends, Vec3 up) {
    return SweepWithCrease(section, path, ends, up, 50);
}

Shape Tube(const Path& path, float radius, int sides, Ends ends) {
    // Even a tube of three sides turns just 120 degrees at its edges, so the crease of 130 shades
    // it round.
    return SweepWithCrease(Circle(radius, sides), path, ends, Axis::Up, 130);
}

}  // namespace engine::Shapes
