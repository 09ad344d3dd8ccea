/*
 * Builds the car, drives it to the free-drive start, then photographs three missions, a police
 * chase, the pause panel and each quality level, all in one game. The stages act on the same
 * gameplay manager and the same car, so each mission is ended before the next is entered.
 */
#include "autoplay/Driver.h"
#include "autoplay/Mechanic.h"
#include "content/town/Places.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/core/Pelto_Player.h"
#include "driving_modes/missions/Pelto_AI_Cop.h"
#include "driving_modes/missions/Pelto_CopsManager.h"
#include "driving_modes/missions/Pelto_Marker.h"
#include "engine/render/Quality.h"
#include "tour/Tour.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"

using namespace engine;
using autoplay::Driver;
using autoplay::Mechanic;
namespace Places = Tavrin::Town::Places;

namespace {

Pelto_GameplayManager& Controller() {
    return *Pelto_GameplayManager::Instance();
}

// Hands the marker to the manager directly, with no drive to it, and includes inactive objects in
// the search so that a hidden marker is found too. It returns a second after the state turns to
// Started, so the caller's picture shows the mission under way.
void Enter(tour::Tourist& player, std::string_view marker) {
    Controller().EnteredMarker(Scene::FindObject(marker, Inactive::Include)->Require<Pelto_Marker>());
    player.Await("the start", [] { return Controller().gameState == Pelto_GameStates::GameState::Started; });
    player.Wait(1);
}

void Missions(tour::Tourist& player) {
    Enter(player, "Checkpoint Run");
    player.Photograph("checkpoints");
    Controller().MissionCompleted(false);
    player.Wait(1);

    Enter(player, "Cone Slalom");
    player.Photograph("cones");
    Controller().MissionCompleted(false);
    player.Wait(1);

    Enter(player, "Getaway Car");
    player.Wait(3);
    player.Photograph("pursuit");
    Controller().MissionCompleted(false);
    player.Wait(1);
}

void Police(tour::Tourist& player) {
    Pelto_AI_Cop& cop = *Pelto_CopsManager::Instance()->allCops[0];
    const Object& post = cop.Owner();
    // Places the car 25 units behind the cop and facing the same way: a cop at z = 100 that looks
    // along +z puts it at z = 75.
    Zelk::Transport(Controller().player->CarController(), post.Position() - post.Forward() * 25.f, post.Rotation());
    player.Wait(2);
    player.Photograph("police");
    Controller().player->felony = 60;
    player.Wait(3);
    player.Photograph("chase");
}

void Options(tour::Tourist& player) {
    player.Tap("Pause");
    player.Wait(1.5f);
    player.Photograph("options");
    player.Tap("Keys");
    player.Wait(0.5f);
    player.Photograph("keys");
    // Searches under "Controls" only, so that another panel's "Close" is not tapped instead.
    player.Tap(Scene::FindObject("Controls")->Descendant("Close"));
    player.Tap("Resume");
    for (int level = 0; level < Quality::LevelCount; ++level) {
        Quality::SetLevel(level);
        player.Wait(0.5f);
        player.Photograph("quality-" + ToText(level));
    }
}

const tour::Chapter MissionsTour("missions", [](tour::Tourist& player) {
    tour::BuildTheCarAndGetIn(player);
    Driver(player).DriveTo(Places::FreeDriveStart().position);
    player.Photograph("minimap");
    Missions(player);
    Police(player);
    Options(player);
});

}  // namespace
