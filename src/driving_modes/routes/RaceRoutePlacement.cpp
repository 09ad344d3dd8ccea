/*
 * Places what belongs to a race along a finished route: the finish arch at its end, the start
 * positions and the racers at its beginning. Headings come from the route's first and last steps,
 * so both entry methods need at least two points. At the start, racers are first created up to the
 * wanted number, then given the race's path, and last put in line. These steps share race.racers,
 * which EnsureRacers refreshes before the others walk it.
 */
#include "driving_modes/core/Pelto_Settings.h"
#include "driving_modes/missions/Pelto_FinisherArchReveal.h"
#include "driving_modes/missions/Pelto_MissionObjectivePositionsManager.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race_Finisher.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race_Vehicle.h"
#include "driving_modes/routes/GroundProbe.h"
#include "driving_modes/routes/RaceRouteToZelkWaypointsApplier.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "vehicle/core/Zelk.h"
#include "vehicle_control/ai/Zelk_AI.h"
#include "vehicle_control/ai/Zelk_AIWaypointsContainer.h"

using namespace engine;
using Applier = RaceRouteToZelkWaypointsApplier;

namespace {

constexpr float ShortestStep = 0.1f;  ///< a shorter one has no direction

Quat HeadingAlong(Vec3 step) {
    // Only the level part counts, so a slope does not tilt what is placed. A step too short gives
    // the identity rotation.
    return Length(Flat(step)) < ShortestStep ? Quat() : LookRotation(Flat(step));
}

// Moves the object up or down until its lowest renderer bound is at the given height. If the
// lowest point is at 4 and 5 is wanted, the object rises by 1, wherever its pivot lies. Without
// renderers the bottom stays infinite and nothing moves.
void AdjustTransformToBoundsBottomY(Object& object, float desiredBottomY) {
    float bottom = Infinity;
    for (const MeshRenderer* renderer : object.GetAllInChildren<MeshRenderer>(Inactive::Include))
        bottom = Min(bottom, renderer->WorldBounds().min.y);
    if (bottom < Infinity && Abs(desiredBottomY - bottom) >= 0.001f)
        object.SetPosition(object.Position() + Axis::Up * (desiredBottomY - bottom));
}

Pelto_MissionObjectivePosition* ResolveMissionPosition(Ref<Pelto_MissionObjectivePosition>& cached,
                                                       std::string_view nameContains) {
    Pelto_MissionObjectivePositionsManager* manager = Pelto_MissionObjectivePositionsManager::Instance();
    // A position once found is kept, so the search by name runs only until it succeeds.
    if (cached || !manager)
        return cached;
    manager->GetAllPositions();
    for (Pelto_MissionObjectivePosition* position : manager->allPositions) {
        // The name is lowered but the searched text is not, so callers must pass it in lower case.
        // The first match wins.
        if (Contains(ToLower(position->Name()), nameContains))
            return cached = position;
    }
    return nullptr;
}

/// The copy has its path before it is first enabled, which a racer without one would refuse.
void AddRacer(Pelto_MissionObjective_Race& race, const APelto_Vehicle& original) {
    Scene::Assemble([&] {
        // The pose does not matter yet, as PlaceRacersLine sets it later.
        Object& copy = original.Owner().Instantiate(Vec3(), Quat());
        copy.SetParent(&race.Owner(), Keep::Local);
        copy.SetName(original.Name());
        copy.Require<APelto_Vehicle>().waypointPath = race.waypointPath;
    });
}

void ConfigureSpawnedRacers(Pelto_MissionObjective_Race& race) {
    if (!race.waypointPath)
        return;
    // Covers the racers that were already there as well as the new copies, so all of them follow
    // the same path.
    for (APelto_Vehicle* racer : race.racers) {
        racer->waypointPath = race.waypointPath;
        if (Zelk_AI* driver = racer->AI()) {
            // Set before the driver is enabled, the same order as in AddRacer.
            driver->waypointsContainer = race.waypointPath;
            driver->SetEnabled(true);
            driver->currentWaypointIndex = 0;
        }
        if (dynamic_cast<Pelto_MissionObjective_Race_Vehicle*>(racer))
            racer->SetEnabled(true);
    }
}

void PlaceVehicle(APelto_Vehicle& vehicle, Pose pose) {
    if (vehicle.CarController())
        Zelk::Transport(vehicle.CarController(), pose.position, pose.rotation);
    else
        vehicle.Owner().SetPose(pose.position, pose.rotation);
}

}  // namespace

void Applier::TryPlaceFinisher(Race& race, const Points& points) const {
    if (!race.finisher)
        return;
    Object& arch = race.finisher->Owner();
    const Vec3 lastStep = points.back() - points.end()[-2];
    // When the last two points nearly coincide, the arch keeps the way it already faces.
    const Quat heading = HeadingAlong(Length(lastStep) < ShortestStep ? arch.Forward() : lastStep);

    Vec3 position = points.back() + heading * Axis::Forward * _finisherForwardOffset;
    if (_finisherSnapToGround) {
        const auto ground =
            Tavrin::Races::GroundAt(position, _finisherRaycastUp, _finisherRaycastDown, _finisherGroundLayerMask);
        // Without a hit below, the height of the route's last point stays.
        position.y = ground ? ground->y + _finisherHeightAboveGround : position.y;
    }
    position.y += _finisherVerticalOffset;
    arch.SetPose(position, heading);
    // Comes after SetPose, because the bounds follow the pose. The vertical offset is already in
    // position.y, so it is the arch's lowest point, not its pivot, that ends up there.
    if (_finisherSnapToGround)
        AdjustTransformToBoundsBottomY(arch, position.y);

    arch.GetOrAdd<Pelto_FinisherArchReveal>().Configure(_finisherRevealDistanceMeters, _finisherFadeInSeconds,
                                                        _finisherRevealWhenRemainingWaypoints);
}

void Applier::TryPlaceStartPositionsAndRacers(Race& race, const Points& points) {
    const Quat heading = HeadingAlong(points[1] - points[0]);
    // Turns offsets along the route into world positions, counted from the first point: right
    // across the road, ahead along it. A negative ahead lies behind the start.
    const auto onGrid = [&](float right, float ahead) {
        return points[0] + heading * Vec3(right, _startVerticalOffset, ahead);
    };

    if (Pelto_MissionObjectivePosition* start = ResolveMissionPosition(_playerStartPosition, "player")) {
        start->Owner().SetPose(onGrid(0, _playerForwardOffset), heading);
        if (_assignRaceTransportToPlayerStartPosition)
            race.transportToThisLocation = start;
    }
    // The enemy start position and the first racer share this spot.
    const Vec3 firstRacer = onGrid(_enemyLateralOffset, -_enemyBackOffset);
    if (Pelto_MissionObjectivePosition* start = ResolveMissionPosition(_enemyStartPosition, "enemy"))
        start->Owner().SetPose(firstRacer, heading);

    // The order matters: the next two calls only see racers that are in the list by now.
    EnsureRacers(race);
    ConfigureSpawnedRacers(race);
    PlaceRacersLine(race, {firstRacer, heading});
}

void Applier::EnsureRacers(Race& race) const {
    race.GetAllRacers();
    // With 3 wanted and 1 present, 2 are added. Racers beyond the wanted number are left alone.
    const int missing = _ensureRacerCount - int(race.racers.size());
    if (missing <= 0)
        return;

    const APelto_Vehicle* original =
        _racerTemplateOverride ? _racerTemplateOverride : Pelto_Settings::OrDefaults().racerVehicle;
    if (!original) {
        Log::Error("RaceRouteToZelkWaypointsApplier: Can't ensure racers. The racer template is missing: set it in "
                   "_racerTemplateOverride or Pelto_Settings.racerVehicle.");
    }
    // Without a template no copy is made, but the check below still runs.
    for (int i = 0; original && i < missing; ++i)
        AddRacer(race, *original);

    // Reads the list again, so that it includes the new copies.
    race.GetAllRacers();
    if (race.racers.empty()) {
        Log::Error("RaceRouteToZelkWaypointsApplier: Racers are still missing after EnsureRacers. Check the racer "
                   "template and its APelto_Vehicle component.");
    }
}

void Applier::PlaceRacersLine(Race& race, Pose first) const {
    Pose place = first;
    for (APelto_Vehicle* racer : race.racers) {
        PlaceVehicle(*racer, place);
        // The offsets add up from racer to racer. With 2 m sideways and 3 m back, the third stands
        // 4 m to the side of the first and 6 m behind it.
        place.position += place.rotation * Vec3(_racerLineLateralSpacing, 0, -_racerLineBackSpacing);
    }
}
