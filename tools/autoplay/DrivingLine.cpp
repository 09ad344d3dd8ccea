/*
 * Lays a route out as flat points about a metre apart, gives each a speed, and follows a car along
 * them by index. The constructor's order matters, since speeds are planned from the bends left
 * after rounding. Later only Track changes anything: it moves the progress from which the
 * look-ahead methods count.
 */
#include "autoplay/DrivingLine.h"

#include <numeric>
#include <span>

using namespace engine;

namespace autoplay {
namespace {

constexpr float Crawl = 1.5f;  ///< m/s
constexpr float TrackingWindow = 20;
constexpr float CarriedOffDistance = 30;

std::vector<Vec3> Resampled(const std::vector<Vec3>& route, float spacing) {
    // An empty route throws here. Even a single place yields two points, which the later steps
    // rely on.
    std::vector<Vec3> points{Flat(route.at(0))};
    for (const Vec3& corner : route) {
        // Corners are approached, not hit: with one 2.5 m away the points fall at 1 and 2 m, and
        // the next leg starts from there. Only the last place is added exactly.
        while (Distance(points.back(), Flat(corner)) > spacing)
            points.push_back(MoveTowards(points.back(), Flat(corner), spacing));
    }
    points.push_back(Flat(route.back()));
    return points;
}

}  // namespace

DrivingLine::DrivingLine(const std::vector<Vec3>& route, const Pace& pace) : _points(Resampled(route, Spacing)) {
    RoundCorners(pace.cornerCut);
    PlanSpeeds(pace);
}

/// Each point becomes the mean of those around it.
void DrivingLine::RoundCorners(float cornerCut) {
    const std::vector<Vec3> sharp = _points;
    for (std::size_t i = 0; i < sharp.size(); ++i) {
        // The window shrinks evenly near the ends, so the first and last points stay put. A cut of
        // 9 m averages 19 points in mid-route, but only 5 at index 2.
        const std::size_t reach = std::min({std::size_t(cornerCut / Spacing), i, sharp.size() - 1 - i});
        const auto around = std::span(sharp).subspan(i - reach, 2 * reach + 1);
        _points[i] = std::accumulate(around.begin(), around.end(), Vec3()) / float(around.size());
    }
}

/// From the end backwards, so that each speed leaves room to brake for the next.
void DrivingLine::PlanSpeeds(const Pace& pace) {
    _speeds.assign(_points.size(), Crawl);
    for (std::size_t i = _points.size() - 1; i-- > 0;) {
        const Vec3 before = _points[i] - _points[i > 0 ? i - 1 : 0];
        const Vec3 after = _points[i + 1] - _points[i];
        // Length over turning angle: 1 m with a turn of 0.1 rad is a radius of 10 m, which a grip
        // of 2.8 allows at 5.3 m/s. The lower bound keeps a straight from dividing by zero.
        const float radius = Length(after) / Max(Radians(Angle(before, after)), 1e-4f);
        const float inBend = Max(std::sqrt(pace.grip * radius), Crawl);
        const float beforeBraking = std::sqrt(_speeds[i + 1] * _speeds[i + 1] + 2 * pace.grip * Length(after));
        _speeds[i] = std::min({pace.topSpeed / KmhPerMps, inBend, beforeBraking});
    }
}

std::size_t DrivingLine::IndexAhead(float metres) const {
    return std::min(_progress + std::size_t(metres / Spacing), _points.size() - 1);
}

void DrivingLine::Track(Vec3 position) {
    const auto gap = [&](Vec3 point) { return Distance(point, Flat(position)); };
    const auto nearestOf = [&](std::size_t first, std::size_t last) {
        return std::ranges::min_element(&_points[first], &_points[last] + 1, {}, gap) - _points.data();
    };
    // Looking only a short way ahead keeps the progress from jumping to another part of a route
    // that crosses itself or doubles back.
    _progress = nearestOf(_progress, IndexAhead(TrackingWindow));
    if (gap(_points[_progress]) > CarriedOffDistance)
        _progress = nearestOf(0, _points.size() - 1);
}

Vec3 DrivingLine::PointAhead(float metres) const {
    // Taken over up to four points, because the last two can lie very close together or coincide.
    const Vec3 lastHeading =
        Normalized(_points.back() - _points[_points.size() - std::min<std::size_t>(_points.size(), 4)]);
    return _points[IndexAhead(metres)] + lastHeading * Max(metres - Remaining(), 0);
}

}  // namespace autoplay
