/*
 * Starts a race by telling the gameplay manager that its marker was entered, then lets the
 * player's car trail a racer. FollowLeader places the car once per call, so it has to be called
 * again as the frames go by.
 */
#include "autoplay/RaceFollower.h"

#include "driving_modes/core/Pelto_GameStates.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/core/Pelto_Player.h"
#include "driving_modes/missions/APelto_Vehicle.h"
#include "driving_modes/missions/Pelto_Marker.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race.h"
#include "driving_modes/missions/Pelto_RacePositioner.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "vehicle/core/Zelk.h"

using namespace engine;

namespace autoplay {
namespace {

Pelto_GameplayManager& Controller() {
    return *Pelto_GameplayManager::Instance();
}

}  // namespace

Pelto_MissionObjective_Race& StartFirstRace(Player& player) {
    // Seeded before the marker is entered, so that whatever the race draws from this generator
    // begins at the same point.
    Random::Global() = Random(7);
    Controller().EnteredMarker(Scene::FindObject("First Race", Inactive::Include)->Require<Pelto_Marker>());
    player.Await("the start", [] { return Controller().gameState == Pelto_GameStates::GameState::Started; });
    return *Controller().CurrentRace();
}

void FollowLeader(const Pelto_MissionObjective_Race& race) {
    // Takes the first entry owned by an APelto_Vehicle, so the order of `positioners` decides who
    // is followed.
    const auto leader = std::ranges::find_if(race.positioners, [](const Pelto_RacePositioner* positioner) {
        return positioner->Owner().Get<APelto_Vehicle>() != nullptr;
    });
    if (leader == race.positioners.end())
        return;
    const Object& racer = (*leader)->Owner();
    // Ten units back along the racer's own heading and one up: a racer at (0, 0, 50) that faces +z
    // puts the car at (0, 1, 40).
    Zelk::Transport(Controller().player->CarController(), racer.Position() - racer.Forward() * 10.f + Axis::Up * 1.f,
                    racer.Rotation());
}

}  // namespace autoplay
