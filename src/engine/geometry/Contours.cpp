/*
 * Makes flat outlines and paths, reshapes them, and fills outlines with triangles. Curves are
 * sampled at the values from Spaced, and both kinds of rounding share one template. The sign of
 * SignedArea tells which way a contour runs; Inset and Triangulate multiply by it, so they take
 * contours of either direction.
 */
#include "engine/geometry/Contours.h"

#include <algorithm>
#include <numeric>

namespace engine::Shapes {
namespace {

// Twice the signed area of the triangle, positive when it turns from +x toward +y: (0,0), (1,0),
// (0,1) gives 1.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

template <class Point>
std::vector<Point> RoundCorners(const std::vector<Point>& points, float radius, int steps, Ends ends) {
    const std::size_t count = points.size();
    std::vector<Point> rounded;
    for (std::size_t i = 0; i < count; ++i) {
        const Point corner = points[i];
        if (ends == Ends::Open && (i == 0 || i == count - 1)) {
            rounded.push_back(corner);
            continue;
        }
        const auto toward = [&](Point other) {
            // Two cuts on one edge take at most 98 percent of it together, so neighbouring curves
            // do not meet or cross.
            return Lerp(corner, other, Min(radius / Distance(corner, other), 0.49f));
        };
        const Point from = toward(points[(i + count - 1) % count]), to = toward(points[(i + 1) % count]);
        // A quadratic Bézier curve with the corner as its control point. Four joined corners with
        // 3 steps become 16 points.
        for (float t : Spaced(0, 1, steps))
            rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
    }
    return rounded;
}

}  // namespace

std::vector<float> Spaced(float from, float to, int steps) {
    std::vector<float> values;
    for (int i = 0; i < steps; ++i)
        values.push_back(LerpUnclamped(from, to, float(i) / steps));
    // Added as given, so the last value carries no rounding error. Spaced(0, 1, 4) gives 0, 0.25,
    // 0.5, 0.75 and 1.
    values.push_back(to);
    return values;
}

Contour Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
    Contour arc;
    for (float angle : Spaced(Radians(fromDegrees), Radians(toDegrees), steps))
        arc.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    return arc;
}

Contour Circle(float radius, int sides) {
    Contour circle = Arc({}, radius, 0, 360, sides);
    // The point at 360 degrees repeats the one at 0, and a contour closes by itself.
    circle.pop_back();
    return circle;
}

Contour Rectangle(Vec2 size, float cornerRadius, int steps) {
    const Vec2 half = size / 2.f;
    const Contour corners{{-half.x, -half.y}, {half.x, -half.y}, half, {-half.x, half.y}};
    return cornerRadius > 0 ? Rounded(corners, cornerRadius, steps) : corners;
}

Contour Rounded(const Contour& contour, float radius, int steps, Ends ends) {
    return RoundCorners(contour, radius, steps, ends);
}

Path Rounded(const Path& path, float radius, int steps, Ends ends) {
    return RoundCorners(path, radius, steps, ends);
}

// A Catmull-Rom curve: b and c bound the piece, a and d set its slopes. At either end the missing
// neighbour is the end point itself. Four points with 4 steps give 3 * 4 + 1 = 13 points.
Path Spline(const Path& points, int steps) {
    if (points.size() < 3)
        return points;
    const int last = int(points.size()) - 1;
    Path curve;
    for (int i = 0; i < last; ++i) {
        const Vec3 a = points[std::max(i - 1, 0)], b = points[i], c = points[i + 1], d = points[std::min(i + 2, last)];
        for (int step = 0; step < steps; ++step) {
            const float t = float(step) / steps;
            curve.push_back(b +
                            0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a))));
        }
    }
    curve.push_back(points.back());
    return curve;
}

// Sums a fan of triangles from the first point. In a concave contour some turn the other way and
// cancel the surplus. Fewer than three points give 0.
float SignedArea(const Contour& contour) {
    float twice = 0;
    for (std::size_t i = 2; i < contour.size(); ++i)
        twice += Turn(contour[0], contour[i - 1], contour[i]);
    return twice / 2;
}

Contour Inset(const Contour& contour, float distance) {
    const std::size_t count = contour.size();
    const float inward = Sign(SignedArea(contour)) * distance;
    Contour inset;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = Normalized(contour[i] - contour[(i + count - 1) % count]);
        const Vec2 after = Normalized(contour[(i + 1) % count] - contour[i]);
        // The divisor stretches the step so that both edges move by the full distance: at a square
        // corner the directions (1,0) and (0,1) give (1,1). The floor of 0.25 limits the spike at
        // sharp corners and prevents a division by zero where the contour doubles back.
        const Vec2 mitre = (before + after) / Max(1 + glm::dot(before, after), 0.25f);
        inset.push_back(contour[i] + Vec2(-mitre.y, mitre.x) * inward);
    }
    return inset;
}

Path AtDepth(const Contour& contour, float z) {
    Path path;
    for (Vec2 point : contour)
        path.emplace_back(point, z);
    return path;
}

Path AtHeight(const Contour& contour, float y) {
    Path path;
    for (Vec2 point : contour)
        path.emplace_back(point.x, y, point.y);
    return path;
}

// Cuts off one ear at a time: a corner whose triangle holds no other remaining point. `left` lists
// the contour indices not yet cut, and n points give n - 2 triangles.
std::vector<std::array<std::uint32_t, 3>> Triangulate(const Contour& contour) {
    const float way = Sign(SignedArea(contour));
    std::vector<std::uint32_t> left(contour.size());
    std::iota(left.begin(), left.end(), 0);
    const auto triangleAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](const std::array<std::uint32_t, 3>& triangle) {
        const Vec2 a = contour[triangle[0]], b = contour[triangle[1]], c = contour[triangle[2]];
        return Turn(a, b, c) * way >= 0 && std::ranges::none_of(left, [&](std::uint32_t index) {
                   const Vec2 p = contour[index];
                   // Points at the same position as a corner are skipped, so a contour may touch
                   // itself at a point. A point on the edge c-a does block the ear, because that
                   // edge is the new cut.
                   return p != a && p != b && p != c && Turn(a, b, p) * way > 0 && Turn(b, c, p) * way > 0 &&
                          Turn(c, a, p) * way >= 0;
               });
    };

    std::vector<std::array<std::uint32_t, 3>> triangles;
    while (left.size() >= 3) {
        std::size_t ear = 0;
        // Stops at the last corner without testing it, so a corner is cut even when none passes
        // and the outer loop ends.
        while (ear + 1 < left.size() && !isEar(triangleAt(ear)))
            ++ear;
        triangles.push_back(triangleAt(ear));
        left.erase(left.begin() + ear);
    }
    return triangles;
}

}  // namespace engine::Shapes
