/*
 * Gives the driving modes one place to ask for the managers of the scene, with a getter and a Ref
 * for each. The level type steers both halves of the class: which managers are fetched on
 * creation, and which are examined by the configuration check.
 */
#pragma once

#include "driving_modes/core/IPelto_CheckEditorError.h"
#include "driving_modes/core/Pelto_Singleton.h"

/// The scene's registry of the driving modes' managers. Each getter answers none while the scene has no active one.
class Pelto_SceneManager : public Pelto_Singleton<Pelto_SceneManager>, public IPelto_CheckEditorError {
public:
    enum class LevelType { MainMenu, Gameplay };

    // An instance that Pelto_Singleton has to create by itself starts with this default, and so
    // fetches and checks as a gameplay level.
    LevelType levelType = LevelType::Gameplay;
    FIELDS(Pelto_SceneManager, levelType)

    Pelto_GameplayManager* GameplayManager();
    Pelto_UI_Manager* PeltoUIManager();
    Pelto_MarkerManager* MarkerManager();
    Pelto_MissionObjectiveManager* MissionManager();
    Pelto_MissionObjectivePositionsManager* MissionPositions();
    Pelto_MinimapManager* MinimapManager();
    Pelto_CopsManager* CopsManager();
    Pelto_MainMenuManager* MainMenuManager();
    Pelto_UI_MainMenuManager* MainMenuUIManager();
    Pelto_Camera_Orbit* CameraOrbit();
    Pelto_SoundtrackManager* SoundtrackManager();
    Zelk_SceneManager* ZelkSceneManager();
    Zelk_Camera* ZelkCamera();

    /// Looks up the managers that its kind of level has.
    void GetAllComponents();

    std::vector<std::string> CheckErrors() override { return CheckMisconfigurations(); }
    std::vector<std::string> CheckMisconfigurations();

private:
    // Fetching early is only a head start; a manager that is not there yet can still be found by
    // its getter later.
    void OnCreate() override { GetAllComponents(); }

    // These may be empty at any time, so go through the getters and not to the Refs directly.
    engine::Ref<Pelto_GameplayManager> _gameplayManager;
    engine::Ref<Pelto_UI_Manager> _uiManager;
    engine::Ref<Pelto_MarkerManager> _markerManager;
    engine::Ref<Pelto_MissionObjectiveManager> _missionManager;
    engine::Ref<Pelto_MissionObjectivePositionsManager> _missionPositions;
    engine::Ref<Pelto_MinimapManager> _minimapManager;
    engine::Ref<Pelto_CopsManager> _copsManager;
    engine::Ref<Pelto_MainMenuManager> _mainMenuManager;
    engine::Ref<Pelto_UI_MainMenuManager> _mainMenuUIManager;
    engine::Ref<Pelto_Camera_Orbit> _cameraOrbit;
    engine::Ref<Pelto_SoundtrackManager> _soundtrackManager;
    engine::Ref<Zelk_SceneManager> _zelkSceneManager;
    engine::Ref<Zelk_Camera> _zelkCamera;
};
