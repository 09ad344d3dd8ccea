// The town's traffic in the real game: ten minutes of it, and how it makes way for a race.

#include "autoplay/Mechanic.h"
#include "content/town/RoadNetwork.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/missions/Pelto_Marker.h"
#include "play/PlayTest.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle_control/traffic/Mirn_CarController.h"
#include "vehicle_control/traffic/Mirn_SceneManager.h"
#include "vehicle_control/traffic/Mirn_Waypoint.h"

#include <map>

using namespace engine;
using namespace Tavrin;

namespace {

// The helpers look the singletons up at each call, so they need a running scene and, for
// PlayerCar, a car that the player has taken over.
class PlayTown : public PlayTest {
protected:
    static Zelk_CarController& PlayerCar() { return *Zelk_SceneManager::Instance().activePlayerVehicle; }
    static const std::vector<Ref<Mirn_CarController>>& Traffic() { return Mirn_SceneManager::Instance().allVehicles; }

    /// Parks the player's car in the northbound lane of the avenue south of the town's centre.
    static void ParkInLane() {
        const Pose place = Town::Roads()[8].PoseAt(120, Town::LaneOffset);
        Zelk::Transport(&PlayerCar(), place.position + Axis::Up * 0.3f, place.rotation);
    }

    static bool NearAJunction(Vec3 place) {
        return std::ranges::any_of(
            Town::Junctions(), [&](const Town::Junction& junction) { return Distance(place, junction.center) < 30; });
    }

    /// Metres to the side of the line through the waypoints that the car drives from and to.
    static float OffItsLane(const Mirn_CarController& car) {
        // Without two different waypoints there is no line to measure from, and the direction
        // below would have no length.
        if (!car.pastWaypoint || !car.currentWaypoint || car.pastWaypoint == car.currentWaypoint)
            return 0;
        const Vec3 at = Flat(car.Owner().Position());
        const Vec3 from = Flat(car.pastWaypoint->Owner().Position());
        // Taking away the part of the offset that runs along the line leaves the sideways part.
        // From (0, 0, 0) towards (0, 0, 10), a car at (2, 0, 5) is 2 m off.
        const Vec3 along = Normalized(Flat(car.currentWaypoint->Owner().Position()) - from);
        return Length(ProjectOnPlane(at - from, along));
    }

    static bool InATurn(const Mirn_CarController& car) {
        return car.currentWaypoint && car.currentWaypoint->Owner().Path().find("/Turns/") != std::string::npos;
    }
};

/// What a car has been doing lately.
struct Watch {
    float standing = 0;    ///< seconds at a standstill
    float tilted = 0;      ///< seconds on its side or roof
    float signalling = 0;  ///< seconds since its indicators last blinked
    bool turning = false;
};

TEST_F(PlayTown, TenMinutesOfTrafficKeepToTheirLanesStopAtRedSignalTheirTurnsAndNeverJam) {
    autoplay::Mechanic(player).StartInCar();
    ParkInLane();

    std::map<const Mirn_CarController*, Watch> watches;
    int samples = 0;
    int offLane = 0;
    int turns = 0;
    int signalledTurns = 0;
    int redLightStops = 0;
    int queuedBehindPlayer = 0;
    float longestStanding = 0;
    float longestTilted = 0;
    std::set<const Mirn_CarController*> everActive;

    const float frame = player.FrameTime();
    for (float time = 0; time < 600; time += frame) {
        // Holds in one frame alone, the first past 300 s: with frames of 0.02 s, at about 300.01
        // after 299.99. The player's car stands in the lane until then and leaves it free for the
        // second half.
        if (time > 300 && time - frame <= 300)
            Zelk::Transport(&PlayerCar(), Town::LotOf(Town::Lot::Id::Fuel).Center() + Axis::Up * 0.3f, {});
        player.RunFrames();
        for (const Mirn_CarController* car : Traffic()) {
            everActive.insert(car);
            Watch& watch = watches[car];
            const bool standing = car->currentSpeed < 1;
            // watch.standing still holds the last frame's value here, so a stop counts once, in
            // the frame where the car comes to rest. The counting must therefore stay above the
            // update of the timers.
            if (standing && !watch.standing && car->stoppedForReason && !car->raycastedVehicle)
                ++redLightStops;
            // Something stands ahead that is no traffic car, and the player's car is within 15 m:
            // this is taken for a stop behind the player.
            if (standing && !watch.standing && !car->raycastedVehicle && car->raycastHitDistance > 0 &&
                Distance(car->Owner().Position(), PlayerCar().Owner().Position()) < 15)
                ++queuedBehindPlayer;
            watch.standing = standing ? watch.standing + frame : 0;
            watch.tilted = car->Owner().Up().y < 0.5f ? watch.tilted + frame : 0;
            watch.signalling = car->willTurnLeft || car->willTurnRight ? 0 : watch.signalling + frame;
            // Counts on entering a turn, so several turn waypoints in a row make one turn. It is a
            // signalled one if the indicators were on less than 3 s before.
            if (InATurn(*car) && !watch.turning) {
                ++turns;
                signalledTurns += watch.signalling < 3;
            }
            watch.turning = InATurn(*car);
            longestStanding = Max(longestStanding, watch.standing);
            longestTilted = Max(longestTilted, watch.tilted);
            // Near a junction or past an obstacle a car may leave its line for good reason, so
            // those moments are no samples.
            if (!NearAJunction(car->Owner().Position()) && !car->passingObstacle) {
                ++samples;
                offLane += OffItsLane(*car) > 3;
            }
        }
        // A car that is switched off loses its timers and begins afresh if it comes back. The
        // pointer is still followed here, so cars must outlive their time in traffic.
        std::erase_if(watches, [](const auto& entry) { return !entry.first->Owner().ActiveInHierarchy(); });
    }

    std::cout << Format("{0} cars, {1} turns ({2} signalled), {3} stops at red, {4} queued behind the player, "
                        "{5:F1} s the longest standstill, {6} of {7} samples off their lane\n",
                        everActive.size(), turns, signalledTurns, redLightStops, queuedBehindPlayer, longestStanding,
                        offLane, samples);
    EXPECT_GE(everActive.size(), 8u);
    // Under one sample in a hundred may be off the lane. With no samples at all 0 < 0 fails, so an
    // empty road does not pass.
    EXPECT_LT(float(offLane), 0.01f * float(samples));
    EXPECT_GE(turns, 10);
    EXPECT_GE(float(signalledTurns), 0.9f * float(turns));
    EXPECT_GE(redLightStops, 5);
    EXPECT_GE(queuedBehindPlayer, 1);
    EXPECT_LT(longestStanding, 60) << "a car stood jammed";
    EXPECT_LT(longestTilted, 5) << "a car lay overturned";
}

TEST_F(PlayTown, TrafficMakesWayForARaceAndComesBackAfterIt) {
    autoplay::Mechanic(player).StartInCar();
    player.Await("traffic", [] { return Traffic().size() >= 4; }, 20);
    auto& controller = *Pelto_GameplayManager::Instance();

    // Enters the race by calling the controller directly, without driving to the marker. The
    // marker may be inactive, so the search includes such objects.
    controller.EnteredMarker(Scene::FindObject("First Race", Inactive::Include)->Require<Pelto_Marker>());
    player.RunFrames();
    EXPECT_TRUE(Traffic().empty());
    player.Wait(10);
    EXPECT_TRUE(Traffic().empty()) << "nothing comes back during the race";

    controller.MissionCompleted(false);
    player.Await("traffic again", [] { return Traffic().size() >= 4; }, 20);
}

}  // namespace
