/*
 * Sets up three timed missions on a mission board: gates, cones and a pursuit. Each function
 * follows the same path: it adds the mission, sets its limit, hangs the mission's objects below
 * the mission's own object, names the place where the player starts and adds a marker that leads
 * to it. Places on roads are given by road index and distance, those on the empty lot by the lot's
 * own coordinates.
 */
#include "content/missions/Errands.h"

#include "content/missions/MissionBoard.h"
#include "content/screens/kit/Theme.h"
#include "content/town/Places.h"
#include "content/vehicles/ComputerCar.h"
#include "driving_modes/core/Pelto_Settings.h"
#include "driving_modes/missions/Pelto_MissionObjective_Checkpoint.h"
#include "driving_modes/missions/Pelto_MissionObjective_CheckpointItem.h"
#include "driving_modes/missions/Pelto_MissionObjective_Pursuit.h"
#include "driving_modes/missions/Pelto_MissionObjective_Pursuit_Vehicle.h"
#include "driving_modes/missions/Pelto_MissionObjective_Trailblazer.h"
#include "driving_modes/missions/Pelto_MissionObjective_TrailblazerItem.h"
#include "driving_modes/missions/Pelto_MissionPlaces.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle_control/ai/Zelk_AIWaypointsContainer.h"

using namespace engine;
using Tavrin::Town::Roads;

namespace Tavrin::Content {
namespace {

/// A place on a road, in metres from its start and to the right of its centre line.
struct RoadSpot {
    // An index into Roads(), which has to be in range.
    int road = 0;
    float distance = 0;
    float right = 0;

    // {2, 95, LaneOffset} is 95 metres along road 2 in its right-hand lane. A negative `right`
    // lies to the left of the centre line.
    Pose At() const { return Roads()[std::size_t(road)].PoseAt(distance, right); }
};

/// Not a reward that is paid: only races pay.
void Unpaid(APelto_Mission& mission, float seconds) {
    mission.rewardPlayer = false;
    mission.timeLimited = true;
    // In seconds: 60 for the gates, 45 for the cones and 150 for the pursuit.
    mission.time = seconds;
}

/// Along Park Street, Foundry Street and up Hill Road.
constexpr RoadSpot Gates[] = {{2, 140}, {3, 50}, {3, 150}, {11, 60}, {11, 150}, {5, 100}};

void AddCheckpoints(const MissionBoard& board) {
    auto& mission = board.AddMission<Pelto_MissionObjective_Checkpoint>("mission_checkpoints_go");
    Unpaid(mission, 60);
    for (const RoadSpot& spot : Gates) {
        const Pose pose = spot.At();
        // The gate becomes a child of the mission's object, which ties it to this mission. The
        // settings resource must be registered by now, since the template comes from it.
        Instantiate(*Pelto_Settings::Instance()->checkpoint, pose.position, pose.rotation, &mission.Owner());
    }
    // The first gate stands at 140 on the same road, so the player starts 45 metres before it.
    mission.transportToThisLocation = board.AddPosition("Checkpoints", RoadSpot{2, 95, Town::LaneOffset}.At());
    board.AddMarker("Checkpoint Run", mission,
                    {.at = Town::Places::CheckpointMarker(),
                     .icon = "flag-triangle",
                     .title = "mission_checkpoints",
                     .color = Kit::Palette::Ice});
}

void AddCones(const MissionBoard& board) {
    const Town::Lot& lot = Town::LotOf(Town::Lot::Id::Cones);
    auto& mission = board.AddMission<Pelto_MissionObjective_Trailblazer>("mission_cones_go");
    Unpaid(mission, 45);
    // A slalom up the empty lot and a sweep back down, well away from its marker.
    constexpr Vec2 Cones[] = {{-3, 8}, {3, 16}, {-3, 24}, {3, 32}, {-2, 40}, {8, 43}, {15, 38}, {18, 28}};
    for (const Vec2& place : Cones) {
        const Pose pose = lot.PoseAt(place.x, place.y);
        Instantiate(*Pelto_Settings::Instance()->trailBlazerObstacle, pose.position, pose.rotation, &mission.Owner());
    }
    // One metre into the lot, which leaves 7 metres to the first cone.
    mission.transportToThisLocation = board.AddPosition("Cones", lot.PoseAt(0, 1, 0));
    board.AddMarker(
        "Cone Slalom", mission,
        {.at = Town::Places::ConeMarker(), .icon = "triangle", .title = "mission_cones", .color = Kit::Palette::Amber});
}

/// Round the block of Foundry Street, Hill Road, North Road and Upper Avenue, in the right-hand lane, clear of the
/// junctions.
void AddBlockLoop(Zelk_AIWaypointsContainer& path) {
    struct Leg {
        int road;
        bool backwards;
    };
    // Listed in the order of driving, since the waypoints are added one after another and make up
    // the route. Roads 5 and 9 are driven against their own direction to close the loop.
    constexpr Leg Legs[] = {{3, false}, {11, false}, {5, true}, {9, true}};
    constexpr float Clear = 24;  ///< metres from each junction's centre
    constexpr float Step = 10;
    for (const Leg& leg : Legs) {
        const Town::Road& road = Roads()[std::size_t(leg.road)];
        for (float along = Clear; along <= Town::JunctionSpacing - Clear; along += Step) {
            // On a road driven backwards the distance counts down from the far end: the first
            // waypoint lies at JunctionSpacing - 24, the next 10 metres nearer the road's start.
            const float distance = leg.backwards ? Town::JunctionSpacing - along : along;
            // The side is measured in the road's own direction, so the right-hand lane of a car
            // that comes the other way has a negative offset.
            const float right = leg.backwards ? -Town::LaneOffset : Town::LaneOffset;
            // Lifted half a metre off the road's surface.
            path.AddWaypoint("Waypoint", road.PointAt(distance, right) + Axis::Up * 0.5f);
        }
    }
}

void AddPursuit(const MissionBoard& board) {
    auto& mission = board.AddMission<Pelto_MissionObjective_Pursuit>("mission_pursuit_go");
    Unpaid(mission, 150);
    // The container must exist before AddBlockLoop can fill it.
    mission.waypointPath = mission.Owner().AddChild("Getaway Route").Add<Zelk_AIWaypointsContainer>();
    AddBlockLoop(*mission.waypointPath);

    Object& getaway = mission.Owner().AddChild("Target Car");
    BuildComputerCar(
        getaway,
        {.kind = Models::CarKind::Coupe, .paint = Color::Hex(0x23262d), .topSpeed = 80, .headlights = board.Night()});
    auto& target = getaway.Add<Pelto_MissionObjective_Pursuit_Vehicle>();
    // Enough that a hard ram tells, and a handful of them wreck it.
    target.damageMP = 30;
    const Pose start = RoadSpot{3, 40, Town::LaneOffset}.At();
    getaway.SetPose(start.position, start.rotation);

    // The getaway car waits at 40 on the same road and in the same lane, so the player starts 25
    // metres behind it.
    mission.transportToThisLocation = board.AddPosition("Pursuit", RoadSpot{3, 15, Town::LaneOffset}.At());
    board.AddMarker("Getaway Car", mission,
                    {.at = Town::Places::PursuitMarker(),
                     .icon = "crosshairs",
                     .title = "mission_pursuit",
                     .color = Kit::Palette::Ember});
}

}  // namespace

void AddErrands(const MissionBoard& board) {
    AddCheckpoints(board);
    AddCones(board);
    AddPursuit(board);
}

}  // namespace Tavrin::Content
