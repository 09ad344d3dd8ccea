#include "autoplay/Mechanic.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "tour/Tour.h"
#include "vehicle/core/Zelk.h"

using namespace engine;
using autoplay::Mechanic;

namespace {

Object& Car() {
    return Mechanic::Car().Owner();
}

void IntoTheFirstRace(tour::Tourist& player, Mechanic& mechanic) {
    const Object& marker = *Scene::FindObject("First Race", Inactive::Include);
    const Vec3 towards =
        Normalized(Vec3(marker.Position().x - Car().Position().x, 0, marker.Position().z - Car().Position().z));
    Zelk::Transport(Mechanic::Car().Controller.Get(), marker.Position() - towards * 8.f + Axis::Up * 0.5f,
                    LookRotation(towards));
    player.Wait(1);
    player.Photograph("marker");
    mechanic.DriveAhead(10);
    player.Wait(1);
    player.Photograph("countdown");
    player.Await("the start",
                 [] { return Pelto_GameplayManager::Instance()->gameState == Pelto_GameStates::GameState::Started; });
    mechanic.DriveAhead(30);
    player.Photograph("racing");
    player.Tap("Leave Race");
    player.Wait(1);
}

const tour::Chapter Races("races", [](tour::Tourist& player) {
    Mechanic mechanic(player);
    mechanic.StartInCar({.input = autoplay::Input::Touch});
    mechanic.DriveAhead(25);
    player.Photograph("in-car-buttons");
    IntoTheFirstRace(player, mechanic);
    player.Photograph("after-leaving");
});

}  // namespace
