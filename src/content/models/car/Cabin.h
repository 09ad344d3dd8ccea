#pragma once

#include "content/models/CarLayout.h"
#include "content/models/car/BodyStyle.h"

namespace Tavrin::Models {

/// Furnishes the inside of a body, in car space.
class Cabin {
public:
    explicit Cabin(const BodyStyle& style) : _style(style) {}

    /// Dashboard, dial faces, pedals, levers, mirror and visors.
    engine::Shape Fixed() const;
    /// The right one.
    engine::Shape FrontSeat() const;
    engine::Shape RearSeat() const;
    /// Centred, facing -z.
    static engine::Shape SteeringWheel();
    std::vector<Needle> Needles() const;

    engine::Pose SteeringWheelPose() const;
    engine::Vec3 DriverSeat() const;
    engine::Vec3 DriverEye() const;

private:
    /// Where the windscreen meets the belt, straight ahead of the driver. The furniture is laid out from here.
    engine::Vec3 Datum() const;
    engine::Pose BinnaclePose() const;

    engine::Shape Dashboard() const;
    engine::Shape Controls() const;
    engine::Shape Overhead() const;

    const BodyStyle& _style;
};

}  // namespace Tavrin::Models
