#pragma once

#include "engine/scene/Resources.h"
#include "vehicle/core/Zelk_GenericComponent.h"

namespace engine::ui {
class Button;
}

/// The demonstration scenes, by the names under which they are loaded.
struct Zelk_DemoScenes : engine::Asset {
    static constexpr const char* ResourceName = "Zelk_DemoScenes";

    static inline int instanceId = 0;

    std::string demo_protototype, path_demo_protototype;
    std::string city_AIO, path_city_AIO;
    std::string demo_City, path_demo_City;
    std::string demo_CarSelection, path_demo_CarSelection;
    std::string demo_APIBlank, path_demo_APIBlank;
    std::string demo_BlankMobile, path_demo_BlankMobile;
    std::string demo_Damage, path_demo_Damage;
    std::string demo_Customization, path_demo_Customization;
    std::string demo_OverrideInputs, path_demo_OverrideInputs;
    std::string demo_Transport, path_demo_Transport;
    std::string demo_City_AI, path_demo_CityWithAI;
    std::string demo_CityWithTraffic, path_demo_CityWithTraffic;

    /// Takes each scene's path from its reference, as the asset is authored.
    void GetPaths();
    /// Forgets the paths.
    void Clean();

    /// None while there is no such resource.
    static Zelk_DemoScenes* Instance() { return engine::Resources::Load<Zelk_DemoScenes>(ResourceName).get(); }
};

/// Paths are taken while authoring only.
namespace Zelk_GetAssetPath {
inline std::string GetAssetPath(const engine::Object* /*pathObject*/) {
    return {};
}
}  // namespace Zelk_GetAssetPath

/// The menu of the demonstration scenes. It stays across the scenes that it loads, with a way back to itself.
class Zelk_DemoAIO : public Zelk_GenericComponent {
public:
    engine::Ref<engine::Object> content;
    engine::Ref<engine::Object> loading;
    engine::Ref<engine::Object> credits;
    engine::Ref<engine::Object> back;
    std::vector<engine::Ref<engine::ui::Button>> photonButtons;
    std::vector<engine::Ref<engine::ui::Button>> sharedAssetsButtons;
    std::vector<engine::Ref<engine::ui::Button>> cityTrafficButtons;
    engine::Ref<engine::Object> photonInfo;
    engine::Ref<engine::Object> sharedAssetsInfo;
    engine::Ref<engine::Object> cityTrafficInfo;
    FIELDS(Zelk_DemoAIO, content, loading, credits, back, photonButtons, sharedAssetsButtons, cityTrafficButtons,
           photonInfo, sharedAssetsInfo, cityTrafficInfo)

    static inline engine::Ref<Zelk_DemoAIO> Instance;

    void LoadScene(const std::string& sceneIndex);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnActiveSceneChanged();
};

/// A button of the demonstration menu.
class Zelk_UI_SceneSelector : public Zelk_UIComponent {
public:
    enum class DemoScene {
        AIO,
        City,
        CitySelectVehicle,
        Damage,
        Transport,
        Blank,
        BlankAPI,
        BlankCustomization,
        BlankOverrideInputs,
        PhotonLobby,
        PhotonCity,
        CityEnterExitFPS,
        CityEnterExitTPS,
        BlankEnterExitFPS,
        BlankEnterExitTPS,
        CityTraffic,
        Mirror,
        CityAI,
    };

    DemoScene demoScene = DemoScene::AIO;
    std::string sceneIndex;
    FIELDS(Zelk_UI_SceneSelector, demoScene, sceneIndex)

    /// The scene that the value names, or none.
    static const std::string* PathOf(DemoScene demoScene);
    void OnClick();
};
