#include "engine/scene/Scene.h"
#include "tour/Tour.h"

using namespace engine;

namespace {

/// The image effects and the real-time shadows, switched on in the pause panel as a player would, then in each scene
/// that a player sees.
const tour::Chapter Options("options", [](tour::Tourist& player) {
    tour::DriveOutOfTheGarage(player);
    player.Photograph("off");

    player.Tap("Pause");
    player.Wait(0.5f);
    for (const char* name : {"settings_image_effects", "settings_shadows"}) {
        player.Tap(Scene::FindObject(name)->Descendant("Switch"));
        player.Wait(0.5f);
    }
    player.Photograph("switched-on");
    player.Tap("Resume");
    player.Wait(1);
    player.Photograph("on");

    for (const char* scene : {"Gameplay", "MainMenu", "Garage"}) {
        Scene::Load(scene);
        player.AwaitScene(scene, 30);
        player.Wait(1.5f);
        player.Photograph(scene);
    }
    player.Tap("OK");
    player.Tap("Drive");
    tour::FreeDriveAtNight(player);
});

}  // namespace
