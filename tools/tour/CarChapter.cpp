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
    return *Zelk_SceneManager::Instance().activePlayerVehicle;
}

void CrashAndLookAtTheFront(tour::Tourist& player) {
    Zelk::Transport(&Car(), ProvingGround::CrashWall + Vec3(0, 0, 45), Euler(0, 180, 0));
    player.RunFrames();
    player.Await("a crash", [&] { return player.SetKey(Key::W, true), !Car().Damage()->repaired; }, 15);
    player.SetKey(Key::W, false);
    player.Wait(1);
    player.HoldKey(Key::S, 2.5f);
    player.HoldKey(Key::Space, 2);
    // Round to the front of the car.
    player.Drag(Vec2(500, 450), {1150, 0});
    player.Wait(0.5f);
    player.Photograph("dented");
}

void SlideInTheSnow(tour::Tourist& player) {
    Zelk::Transport(&Car(), ProvingGround::StartOn(Tavrin::Content::Ground::PackedSnow).position, {});
    player.RunFrames();
    player.HoldKey(Key::W, 5);
    player.SetKey(Key::D, true);
    player.SetKey(Key::Space, true);
    player.Wait(1.2f);
    player.SetKey(Key::D, false);
    player.SetKey(Key::Space, false);
    player.Photograph("marks-in-snow");
    player.Click("Telemetry");
    player.HoldKey(Key::W, 1);
    player.Photograph("telemetry");
    player.Click("Telemetry");
}

void HeadlightsAtNight(tour::Tourist& player) {
    Scene::Find<Environment>()->atmosphere = Atmosphere::Night();
    Zelk::Transport(&Car(), ProvingGround::StartOn(Tavrin::Content::Ground::Asphalt).position, {});
    player.RunFrames();
    player.TapKey(Key::L);
    player.Wait(1);
    player.Photograph("headlights-at-night");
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
