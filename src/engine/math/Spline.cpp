/*
 * Evaluates a chain of cubic pieces at even speed. The constructor calls Measure, which tabulates
 * the distance from the start to each sample. A query scales its 0..1 parameter to a distance,
 * PlaceAt looks that up in the table, and PointAt evaluates the piece found there. PlaceAt and
 * PointAt need at least two knots, which their callers check first.
 */
#include "engine/math/Spline.h"

#include <algorithm>

namespace engine {

namespace {

constexpr int SamplesPerPiece = 32;

}  // namespace

Spline::Spline(std::vector<Knot> knots) : _knots(std::move(knots)) {
    Measure();
}

Spline Spline::Through(const std::vector<Vec3>& points) {
    std::vector<Knot> knots;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec3 before = points[i > 0 ? i - 1 : i];
        const Vec3 after = points[std::min(i + 1, points.size() - 1)];
        const Vec3 direction = Normalized(after - before);
        // Both tangents follow the line between the neighbours, each a third as long as the
        // distance to its own neighbour. At the two ends the missing neighbour is the point
        // itself, so the outer tangent is zero.
        knots.push_back({.position = points[i],
                         .inTangent = -direction * Distance(before, points[i]) / 3.f,
                         .outTangent = direction * Distance(points[i], after) / 3.f});
    }
    return Spline(std::move(knots));
}

Vec3 Spline::PositionAt(float t) const {
    if (_knots.size() < 2)
        return _knots.empty() ? Vec3() : _knots.front().position;
    return PointAt(PlaceAt(t));
}

Vec3 Spline::TangentAt(float t) const {
    if (_knots.size() < 2)
        return {};
    // A short chord, unlike the derivative, also has a direction at a knot without tangents.
    constexpr float Reach = 0.01f;
    const float place = PlaceAt(t);
    // At the ends PointAt clamps the place, so the chord just becomes one-sided.
    return Normalized(PointAt(place + Reach) - PointAt(place - Reach));
}

void Spline::Measure() {
    _distances.clear();
    if (_knots.size() < 2)
        return;
    // Entry k belongs to place k / 32, so three knots give 65 entries.
    _distances.push_back(0);
    Vec3 previous = _knots.front().position;
    for (std::size_t sample = 1; sample <= (_knots.size() - 1) * SamplesPerPiece; ++sample) {
        const Vec3 point = PointAt(float(sample) / SamplesPerPiece);
        _distances.push_back(_distances.back() + Distance(previous, point));
        previous = point;
    }
}

float Spline::PlaceAt(float t) const {
    const float distance = Clamp01(t) * Length();
    // Leaving out the first and last entries guarantees that after[-1] and *after both exist. A
    // distance midway between entries 4 and 5 gives sample 4.5, which is place 0.14.
    const auto after = std::lower_bound(_distances.begin() + 1, _distances.end() - 1, distance);
    const float sample = float(after - _distances.begin() - 1) + InverseLerp(after[-1], *after, distance);
    return sample / SamplesPerPiece;
}

Vec3 Spline::PointAt(float place) const {
    // The last knot has no piece of its own: with three knots, place 2 becomes piece 1 at t = 1.
    const int piece = ClampInt(FloorToInt(place), 0, int(_knots.size()) - 2);
    const Knot& from = _knots[piece];
    const Knot& to = _knots[piece + 1];
    const float t = Clamp01(place - float(piece));
    const float rest = 1 - t;
    return from.position * (rest * rest * rest) + (from.position + from.outTangent) * (3 * rest * rest * t) +
           (to.position + to.inTangent) * (3 * rest * t * t) + to.position * (t * t * t);
}

}  // namespace engine
