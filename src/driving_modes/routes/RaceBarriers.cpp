/*
 * Rebuilds the barriers of the current race whenever a mission starts or completes. For each
 * waypoint it compares the level directions in and out, and where the path turns sharply enough it
 * spawns a copy of the template past the corner. The spawned copies are remembered, so they can be
 * destroyed before the next placing and on disabling.
 */
#include "driving_modes/routes/RaceBarriers.h"

#include "driving_modes/core/Pelto_Events.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race.h"
#include "driving_modes/missions/WaypointPaths.h"

using namespace engine;

namespace Tavrin::Races {
namespace {

constexpr float NoDirection = 0.001f;  ///< a squared length

Vec3 FacingAt(Vec3 incoming, Vec3 outgoing) {
    // Up to a right angle, the barrier simply faces the way out.
    if (Angle(incoming, outgoing) <= 90)
        return outgoing;
    // For a sharper turn it faces against the sum of both directions. Going in along +z and out
    // along (0.87, 0, -0.5), it faces (-0.87, 0, -0.5).
    if (SquaredLength(incoming + outgoing) > NoDirection)
        return -Normalized(incoming + outgoing);
    // Near a full reversal the two directions cancel out, so a sideways one is taken, its side
    // given by the sign of the turn.
    return Cross(Axis::Up, incoming) * Sign(Cross(incoming, outgoing).y);
}

}  // namespace

void RaceBarriers::OnEnable() {
    Pelto_Events::OnMissionStarted.Add(this, &RaceBarriers::TryPlaceBarriers);
    Pelto_Events::OnMissionCompleted.Add(this, &RaceBarriers::TryPlaceBarriers);
}

void RaceBarriers::OnDisable() {
    Pelto_Events::OnMissionStarted.RemoveAll(this);
    Pelto_Events::OnMissionCompleted.RemoveAll(this);
    ClearBarriers();
}

/// At a mission's end no race is current any more, so this only clears.
void RaceBarriers::TryPlaceBarriers() {
    ClearBarriers();
    const Pelto_GameplayManager* manager = Pelto_GameplayManager::Instance();
    const Pelto_MissionObjective_Race* race = manager ? manager->CurrentRace() : nullptr;
    // Two waypoints taken as a closed path would only run there and back, so at least 3 are
    // needed.
    if (race && WaypointPaths::Count(race->waypointPath) > 2)
        PlaceBarriers(*race->waypointPath);
}

void RaceBarriers::PlaceBarriers(const Zelk_AIWaypointsContainer& path) {
    if (!_barrierTemplate)
        return Log::Warning("[RaceBarriers] The barrier template is not assigned.");
    const int count = WaypointPaths::Count(&path);
    for (int i = 0; i < count; ++i) {
        // Adding `count` keeps the remainder from going negative: with 5 waypoints, index 0 has 4
        // before it.
        const Object* before = WaypointPaths::At(&path, (i + count - 1) % count);
        const Object* corner = WaypointPaths::At(&path, i);
        const Object* after = WaypointPaths::At(&path, (i + 1) % count);
        if (before && corner && after)
            PlaceAtCorner(before->Position(), corner->Position(), after->Position());
    }
}

void RaceBarriers::PlaceAtCorner(Vec3 before, Vec3 corner, Vec3 after) {
    // Waypoints that coincide when seen from above give no direction to normalize, so such a
    // corner is skipped.
    if (SquaredLength(Flat(corner - before)) < NoDirection || SquaredLength(Flat(after - corner)) < NoDirection)
        return;
    const Vec3 incoming = Normalized(Flat(corner - before));
    const Vec3 outgoing = Normalized(Flat(after - corner));
    if (Angle(incoming, outgoing) <= _angleThreshold)
        return;

    // The barrier stands straight on from the corner, where a car that misses the turn would go.
    // The offset is added in world axes, not turned with the barrier.
    const Vec3 position = corner + incoming * _barrierDistance + _barrierOffset;
    Object& barrier = _barrierTemplate->Instantiate(position, LookRotation(FacingAt(incoming, outgoing)));
    // A copy of an inactive template would otherwise stay hidden.
    barrier.SetActive(true);
    _spawnedBarriers.emplace_back(barrier);
}

void RaceBarriers::ClearBarriers() {
    // The list is emptied before the first Destroy, and barriers that are already gone are passed
    // over.
    for (Object* barrier : std::exchange(_spawnedBarriers, {})) {
        if (barrier)
            barrier->Destroy();
    }
}

}  // namespace Tavrin::Races
