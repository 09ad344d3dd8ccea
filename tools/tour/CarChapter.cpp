/*
 * Takes the pictures of the car on the proving ground. One chapter drives a single car through a
 * crash, a slide in snow and a night scene, moving it to each place by Transport and working it
 * with the keys a player would use. The scenes share that car and the environment, so their order
 * matters: the damage is repaired before the slide, and night, which is not undone, comes last.
 */
#include "content/scenes/ProvingGround.h"
#include "engine/render/Environment.h"
#include "engine/scene/Scene.h"
#include "tour/Tour.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle/damage/Zelk_Damage.h"

using namespace engine;
namespace ProvingGround = Tavrin::Content::ProvingGround;

namespace {

Zelk_CarController& Car() {
    // Looked up on each call, and valid only once the scene has a player vehicle, so after Start.
    return *Zelk_SceneManager::Instance().activePlayerVehicle;
}

/// Drives into the crash wall askew from a long run-up, so that the front left corner takes the blow at speed.
void RunAtTheWall(tour::Tourist& player) {
    // 22 m to the side and 66 m back make a run-up of about 70 m.
    Zelk::Transport(&Car(), ProvingGround::CrashWall + Vec3(-22, 0, 66), Euler(0, 160, 0));
    player.RunFrames();
    player.HoldKey(Key::W, 10);
    player.Wait(1);
}

void CrashAndLookAtTheFront(tour::Tourist& player) {
    for (int run = 0; run < 2; ++run)
        RunAtTheWall(player);
    // Fails the tour here, since otherwise the picture called dented would show an intact car.
    if (Car().Damage()->repaired)
        throw autoplay::Failure("The car came through the crash lane undamaged");
    player.HoldKey(Key::S, 1.5f);
    player.HoldKey(Key::Space, 2);
    // Above the crushed corner, on the side that struck the wall.
    player.PhotographFromCar("dented", {-2.8f, 2.6f, 5.2f}, {-0.3f, 0.5f, 1.2f});
}

void SlideInTheSnow(tour::Tourist& player) {
    Zelk::Transport(&Car(), ProvingGround::StartOn(Tavrin::Content::Ground::PackedSnow).position, {});
    player.RunFrames();
    player.HoldKey(Key::W, 5);
    player.SetKey(Key::D, true);
    // SetKey leaves a key down until it is released, so steering and Space overlap for the whole
    // 1.2 s, which HoldKey calls in turn would not give.
    player.SetKey(Key::Space, true);
    player.Wait(1.2f);
    player.SetKey(Key::D, false);
    player.SetKey(Key::Space, false);
    player.Photograph("marks-in-snow");
    player.Click("Telemetry");
    player.HoldKey(Key::W, 1);
    player.Photograph("telemetry");
    // The second click undoes the first, so that the panel stays out of the night pictures.
    player.Click("Telemetry");
}

void HeadlightsAtNight(tour::Tourist& player) {
    Scene::Find<Environment>()->atmosphere = Atmosphere::Night();
    Zelk::Transport(&Car(), ProvingGround::StartOn(Tavrin::Content::Ground::Asphalt).position, {});
    player.RunFrames();
    player.TapKey(Key::L);
    player.Wait(1);
    player.Photograph("headlights-at-night");
    player.PhotographFromCar("headlights-from-the-front", {-3.5f, 1.4f, 7}, {0, 0.6f, 1.5f});
}

const tour::Chapter Car_("car", [](tour::Tourist& player) {
    player.Start({.stage = ProvingGround::BuildScene, .input = autoplay::Input::Keyboard});
    player.Wait(1.5f);
    CrashAndLookAtTheFront(player);
    player.Click("Repair");
    player.Wait(0.5f);
    SlideInTheSnow(player);
    HeadlightsAtNight(player);
});

}  // namespace
