#pragma once

#include "autoplay/CarControls.h"
#include "autoplay/DrivingLine.h"

class Zelk_AIWaypointsContainer;
class Zelk_CarController;

namespace autoplay {

/// That of someone who knows how to race on snow.
inline constexpr Pace RacingPace{.topSpeed = 110, .grip = 4.2f, .cornerCut = 34};

struct Trip {
    Pace pace{};
    /// Asked in every frame. When it comes true the trip ends there, with the controls let go and the car rolling.
    std::function<bool()> until{};
    float seconds = 240;  ///< a trip that takes longer fails
};

/// The player at the wheel of the active player vehicle, driving with the pedals and steering buttons or the keys. They
/// wait while the car cannot be controlled, keep behind traffic, and back out when stuck.
///
///     Driver(player).DriveTo(Places::SellerParking().position);
///     Driver(player).DriveTo(Places::RaceMarker(0).position, {.until = [&] { return manager.OnMission(); }});
class Driver {
public:
    explicit Driver(Player& player) : _player(player), _controls(player) {}

    /// Along the town's roads, to a stop at that place.
    void DriveTo(engine::Vec3 place, const Trip& trip = {});
    /// Through those points, to a stop at the last.
    void Follow(const std::vector<engine::Vec3>& route, const Trip& trip = {});
    /// The same along a waypoint path, `right` metres beside it.
    void Follow(const Zelk_AIWaypointsContainer& path, const Trip& trip = {}, float right = 0);
    void Stop();

private:
    static Zelk_CarController& Car();
    CarControls::Held Pursue(const DrivingLine& line);
    float SpeedBehindTraffic(const DrivingLine& line);
    CarControls::Held BackOut(const DrivingLine& line);

    Player& _player;
    CarControls _controls;
    float _stuckFor = 0;  ///< seconds, as are the next two
    float _backingLeft = 0;
    float _queuedFor = 0;
};

}  // namespace autoplay
