/*
 * Keeps one menu object alive across scene loads and turns a button's choice into a scene to load.
 * A click looks up the scene's load name in the scenes asset and hands it to the surviving menu,
 * which shows the loading object, requests the scene and swaps its content and credits for the way
 * back, or the reverse. The scene-loaded event then hides the loading object.
 */
#include "vehicle_control/ui/Zelk_DemoMenu.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Control.h"

using namespace engine;

namespace {

// The one list of name and path pairs that both filling and clearing walk, so a scene added here
// is covered by both. PathOf has its own mapping and needs a separate case.
template <class Visit>
void ForEachScene(Zelk_DemoScenes& scenes, Visit visit) {
    visit(scenes.demo_protototype, scenes.path_demo_protototype);
    visit(scenes.city_AIO, scenes.path_city_AIO);
    visit(scenes.demo_City, scenes.path_demo_City);
    visit(scenes.demo_CarSelection, scenes.path_demo_CarSelection);
    visit(scenes.demo_APIBlank, scenes.path_demo_APIBlank);
    visit(scenes.demo_BlankMobile, scenes.path_demo_BlankMobile);
    visit(scenes.demo_Damage, scenes.path_demo_Damage);
    visit(scenes.demo_Customization, scenes.path_demo_Customization);
    visit(scenes.demo_OverrideInputs, scenes.path_demo_OverrideInputs);
    visit(scenes.demo_Transport, scenes.path_demo_Transport);
    visit(scenes.demo_City_AI, scenes.path_demo_CityWithAI);
    visit(scenes.demo_CityWithTraffic, scenes.path_demo_CityWithTraffic);
}

}  // namespace

void Zelk_DemoScenes::GetPaths() {
    // A scene is referred to by the name under which it loads.
    ForEachScene(*this, [](const std::string& scene, std::string& path) { path = scene; });
}

void Zelk_DemoScenes::Clean() {
    ForEachScene(*this, [](const std::string&, std::string& path) { path.clear(); });
}

void Zelk_DemoAIO::OnCreate() {
    // The first menu wins. Returning to the menu's scene can create another copy, which finds
    // Instance taken and removes itself.
    if (!Instance) {
        Instance = this;
        Owner().KeepAcrossScenes();
    } else {
        // Hidden at once, so that nobody presses the copy's buttons before it goes.
        Owner().SetActive(false);
        Owner().Destroy();
    }
}

void Zelk_DemoAIO::OnStart() {
    Scene::Loaded.Add(this, &Zelk_DemoAIO::OnActiveSceneChanged);
    // The photon and shared assets buttons are made unusable and their notes shown; the city
    // traffic buttons get the opposite treatment.
    for (const Ref<ui::Button>& button : photonButtons) {
        if (button)
            button->interactable = false;
    }
    for (const Ref<ui::Button>& button : sharedAssetsButtons) {
        if (button)
            button->interactable = false;
    }
    if (photonInfo)
        photonInfo->SetActive(true);
    if (sharedAssetsInfo)
        sharedAssetsInfo->SetActive(true);
    for (const Ref<ui::Button>& button : cityTrafficButtons) {
        if (button)
            button->interactable = true;
    }
    if (cityTrafficInfo)
        cityTrafficInfo->SetActive(false);
}

void Zelk_DemoAIO::OnActiveSceneChanged() {
    if (loading)
        loading->SetActive(false);
}

void Zelk_DemoAIO::LoadScene(const std::string& sceneIndex) {
    // Shown before the load is requested, because the loaded event hides it: in the reverse order,
    // a load that finished at once would leave it on screen.
    if (loading)
        loading->SetActive(true);
    Scene::Load(sceneIndex);
    const Zelk_DemoScenes* scenes = Zelk_DemoScenes::Instance();
    // The load has already been requested by now; without the asset only the change of menu parts
    // is skipped.
    if (!scenes)
        return;
    // Loading the menu's own scene shows content and credits and hides the way back; another
    // scene's name does the opposite. The AIO choice yields this same string, so its button leads
    // back to the menu.
    const bool toMenu = sceneIndex == scenes->path_city_AIO;
    for (const auto& [object, shown] :
         {std::pair{content.Get(), toMenu}, std::pair{back.Get(), !toMenu}, std::pair{credits.Get(), toMenu}}) {
        if (object)
            object->SetActive(shown);
    }
}

// The pointer refers to a string inside the asset, not to a copy. It is null when the asset is
// missing or the choice has no path.
const std::string* Zelk_UI_SceneSelector::PathOf(DemoScene demoScene) {
    const Zelk_DemoScenes* scenes = Zelk_DemoScenes::Instance();
    if (!scenes)
        return nullptr;
    switch (demoScene) {
    case DemoScene::AIO:
        return &scenes->path_city_AIO;
    case DemoScene::City:
        return &scenes->path_demo_City;
    case DemoScene::CitySelectVehicle:
        return &scenes->path_demo_CarSelection;
    case DemoScene::BlankAPI:
        return &scenes->path_demo_APIBlank;
    case DemoScene::Blank:
        return &scenes->path_demo_BlankMobile;
    case DemoScene::Damage:
        return &scenes->path_demo_Damage;
    case DemoScene::BlankCustomization:
        return &scenes->path_demo_Customization;
    case DemoScene::BlankOverrideInputs:
        return &scenes->path_demo_OverrideInputs;
    case DemoScene::Transport:
        return &scenes->path_demo_Transport;
    case DemoScene::CityAI:
        return &scenes->path_demo_CityWithAI;
    case DemoScene::CityTraffic:
        return &scenes->path_demo_CityWithTraffic;
    // Choices such as PhotonLobby, Mirror and CityEnterExitFPS end here, and a click on them loads
    // nothing.
    default:
        return nullptr;
    }
}

void Zelk_UI_SceneSelector::OnClick() {
    const std::string* path = PathOf(demoScene);
    if (path && Zelk_DemoAIO::Instance)
        Zelk_DemoAIO::Instance->LoadScene(*path);
}
