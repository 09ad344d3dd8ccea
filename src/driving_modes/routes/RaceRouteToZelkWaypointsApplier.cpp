/*
 * Rebuilds a race's route when the mission changes. The event leads through OnMissionChanged to
 * AutoGenerateForRaceStart, which settles the seed and the start segment in the generator.
 * GenerateAndApply then builds the points, refills the waypoint container and passes them on to
 * the race, and the player is moved last.
 */
#include "driving_modes/routes/RaceRouteToZelkWaypointsApplier.h"

#include "driving_modes/core/Pelto_Events.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/core/Pelto_Player.h"
#include "driving_modes/missions/APelto_Vehicle.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race.h"
#include "driving_modes/missions/Pelto_MissionPlaces.h"
#include "driving_modes/missions/Pelto_RacePositioner.h"
#include "engine/scene/Scene.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle_control/ai/Zelk_AI.h"
#include "vehicle_control/ai/Zelk_AIWaypointsContainer.h"

using namespace engine;
using namespace Tavrin::Races::Routes;
using Applier = RaceRouteToZelkWaypointsApplier;

namespace {

bool IsCurrent(const APelto_Mission* mission) {
    const Pelto_GameplayManager* manager = Pelto_GameplayManager::Instance();
    return mission && manager && manager->currentMission == mission;
}

// Users of the container hold a place in its old list of waypoints. Drivers begin again at index
// 0, while positioners look for their closest waypoint.
void RefreshWaypointUsers(const Zelk_AIWaypointsContainer& container) {
    for (Zelk_AI* driver : Scene::FindAll<Zelk_AI>(Inactive::Include)) {
        if (driver->waypointsContainer == &container)
            driver->currentWaypointIndex = 0;
    }
    for (Pelto_RacePositioner* positioner : Scene::FindAll<Pelto_RacePositioner>(Inactive::Include)) {
        if (positioner->waypointPath == &container)
            positioner->GetClosestWaypoint();
    }
}

}  // namespace

void Applier::OnEnable() {
    Pelto_Events::OnMissionChanged.Add(this, &Applier::OnMissionChanged);
}

void Applier::OnDisable() {
    Pelto_Events::OnMissionChanged.Remove(this, &Applier::OnMissionChanged);
}

void Applier::OnMissionChanged() {
    // TryStartMission can begin the mission while the guard is set, so a change of mission
    // reported from inside the run ends here instead of generating again.
    if (!_autoGenerateOnMissionChanged || _autoGenGuard || !IsCurrent(_raceObjective))
        return;
    _autoGenGuard = true;
    try {
        AutoGenerateForRaceStart();
    } catch (...) {
        // Without this an exception would leave the guard set, and no later mission change would
        // generate a route.
        _autoGenGuard = false;
        throw;
    }
    _autoGenGuard = false;
}

void Applier::AutoGenerateForRaceStart() {
    if (!generator._config)
        return Log::Error("RaceRouteToZelkWaypointsApplier: Config is null.");
    if (!_targetContainer)
        return Log::Error("RaceRouteToZelkWaypointsApplier: TargetContainer is null.");

    // The seed comes first because the pick of the start segment below depends on it. Both
    // overwrite the generator's own settings and stay there for later runs.
    if (_autoGenerateUniqueSeed9Digits)
        generator._seed = RaceRouteGenerator::NextNineDigitSeed(Random::Global());
    if (_autoGenerateRandomStartSegmentFromConfig) {
        const auto picked = RaceRouteGenerator::TryPickRandomStartSegmentId(
            generator._config.get(), RaceRouteSceneIndex::Build(true), generator._seed);
        // When nothing could be picked, the start id that was already set is kept.
        generator._startSegmentId = picked.value_or(generator._startSegmentId);
    }
    GenerateAndApply();
    if (_teleportPlayerToNewStartAfterAutoGenerate)
        TryTeleportPlayerToRaceStart();
}

/// After a failure the last route and its placements stay.
void Applier::GenerateAndApply() {
    const BuiltRoute route =
        generator.TryBuildByConnectorsWithSeedSearch(RaceRouteSceneIndex::Build(true), GetHintPosition());
    _lastSegmentChain = route.chain;
    _lastBuildError = route.error;
    if (!route)
        return Log::Error("RaceRouteToZelkWaypointsApplier: Can't build waypoints. " + route.error);
    ApplyToContainer(*_targetContainer, route.points);
    // The race can be dereferenced because IsCurrent, checked in OnMissionChanged, is false for a
    // null mission.
    ApplyToRace(*_raceObjective, route.points);
}

// The player's active vehicle gives the position, and this component's own object stands in when
// there is none.
Vec3 Applier::GetHintPosition() const {
    const Zelk_SceneManager* vehicles = Zelk_SceneManager::Existing();
    return (vehicles && vehicles->activePlayerVehicle ? vehicles->activePlayerVehicle->Owner() : Owner()).Position();
}

void Applier::ApplyToContainer(Zelk_AIWaypointsContainer& container, const Points& points) const {
    Object& holder = container.Owner();
    if (_activateContainer)
        holder.SetActive(true);
    // They last until the frame's end, and would be collected again if they stayed under the container.
    for (Object* old : std::vector(holder.Children())) {
        // The loop runs over a copy of the child list, since detaching a child changes the real
        // one.
        old->SetParent(nullptr);
        old->Destroy();
    }
    // The names below count from the size of this list, so clearing it makes them start at
    // Zelk_Waypoint_000 again.
    container.waypoints.clear();
    for (const Vec3& point : points)
        container.AddWaypoint(Format("Zelk_Waypoint_{0:000}", container.waypoints.size()), point);
    // This has to follow the refill, so that the positioners search the new waypoints and not an
    // empty list.
    RefreshWaypointUsers(container);
}

// The order matters. The path is assigned first because TryReinitializeRace initializes the race
// only when it has one, and the mission begins last, when the finish, the grid and the racers are
// in place.
void Applier::ApplyToRace(Race& race, const Points& points) {
    if (_assignToRaceObjective)
        race.waypointPath = _targetContainer;
    if (_autoPlaceFinisher)
        TryPlaceFinisher(race, points);
    if (_autoPlaceStartPositions)
        TryPlaceStartPositionsAndRacers(race, points);
    TryReinitializeRace(race);
    if (_autoStartMission)
        TryStartMission(race);
}

/// The race records the racers' poses as its grid, so this comes after they are placed.
void Applier::TryReinitializeRace(Race& race) const {
    // A race without a path is not initialized, but its racers and positioners still get the loop
    // setting below.
    if (race.waypointPath) {
        race.SetEnabled(true);
        race.Initialize();
        race.ResetPositioners();
    }
    for (APelto_Vehicle* racer : race.racers) {
        if (racer && racer->AI())
            racer->AI()->loopWaypoints = _loopWaypoints;
    }
    for (Pelto_RacePositioner* positioner : race.positioners) {
        if (positioner)
            positioner->loopWaypoints = _loopWaypoints;
    }
}

void Applier::TryStartMission(Race& race) {
    if (Pelto_GameplayManager* manager = Pelto_GameplayManager::Instance())
        manager->BeginMission(race);
}

void Applier::TryTeleportPlayerToRaceStart() const {
    Pelto_Player* player = Pelto_GameplayManager::CurrentPlayer();
    // Starting or placing things may have changed the state since the run began, so the mission is
    // checked again before the player is moved.
    if (!player || !IsCurrent(_raceObjective) || !_raceObjective->transportToThisLocation)
        return;
    const Object& start = _raceObjective->transportToThisLocation->Owner();
    Zelk::Transport(player->CarController(), start.Position(), start.Rotation());
}
