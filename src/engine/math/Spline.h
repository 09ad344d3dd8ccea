#pragma once

#include "engine/math/Vector.h"

#include <vector>

namespace engine {

/// A smooth open path through knots. Its parameter runs from 0 to 1 in proportion to the distance along it.
class Spline {
public:
    /// The tangents lead from the position to the control points of the cubic pieces on either side.
    struct Knot {
        Vec3 position;
        Vec3 inTangent;
        Vec3 outTangent;
    };

    Spline() = default;
    explicit Spline(std::vector<Knot> knots);
    /// Through the points, with tangents that round the corners.
    static Spline Through(const std::vector<Vec3>& points);

    float Length() const { return _distances.empty() ? 0 : _distances.back(); }

    /// Zero when there are no knots.
    Vec3 PositionAt(float t) const;
    /// The direction of travel, of length 1; zero when the spline has no length.
    Vec3 TangentAt(float t) const;

private:
    void Measure();
    /// The knot's index plus the fraction of the piece that follows it.
    float PlaceAt(float t) const;
    Vec3 PointAt(float place) const;

    std::vector<Knot> _knots;
    std::vector<float> _distances;  ///< from the start to each sample
};

}  // namespace engine
