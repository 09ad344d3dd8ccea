#pragma once

#include "engine/math/Math.h"

#include <vector>

namespace autoplay {

/// How briskly to drive.
struct Pace {
    float topSpeed = 60;  ///< km/h
    float grip = 2.8f;    ///< m/s² asked of the tyres, in bends and under braking
    float cornerCut = 9;  ///< metres before a corner at which the turn begins
};

/// A route with its corners rounded, the speed for each part of it, and a car's progress along it.
class DrivingLine {
public:
    DrivingLine(const std::vector<engine::Vec3>& route, const Pace& pace);

    /// Moves the progress up to the car. A car that was carried off is looked for along the whole line.
    void Track(engine::Vec3 position);
    /// Past the end the line runs straight on.
    engine::Vec3 PointAhead(float metres) const;
    /// In m/s. It falls to a crawl at the end.
    float SpeedAhead(float metres) const { return _speeds[IndexAhead(metres)]; }
    float Remaining() const { return float(_points.size() - 1 - _progress) * Spacing; }

private:
    static constexpr float Spacing = 1;

    void RoundCorners(float cornerCut);
    void PlanSpeeds(const Pace& pace);
    std::size_t IndexAhead(float metres) const;

    std::vector<engine::Vec3> _points;
    std::vector<float> _speeds;
    std::size_t _progress = 0;
};

}  // namespace autoplay
