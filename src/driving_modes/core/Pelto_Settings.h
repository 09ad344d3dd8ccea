#pragma once

#include "driving_modes/core/Pelto_Fwd.h"
#include "engine/scene/Resources.h"

namespace engine {
class AudioClip;
}

/// The settings and templates of the driving modes: the resource "Pelto_Settings".
struct Pelto_Settings : engine::Asset {
    static constexpr const char* ResourceName = "Pelto_Settings";

    /// None while there is no such resource.
    static Pelto_Settings* Instance();
    /// The resource, or else the defaults below.
    static const Pelto_Settings& OrDefaults();

    int mainMenuSceneIndex = 0;

    // What a new profile starts with.
    int defaultMoney = 10000;
    std::string defaultPlayerName = "New Player";
    int defaultSelectedVehicleIndex = 0;  ///< always owned
    float defaultAudioVolume = 1;
    float defaultMusicVolume = 0.65f;

    bool startEngineAtStart = true;  ///< of a spawned player car
    bool showArrowIndicator = true;
    bool showMinimapIcons = true;
    bool showEngineSmoke = true;  ///< on computer-driven cars
    bool showHealthBar = true;    ///< on computer-driven cars
    FIELDS(Pelto_Settings, mainMenuSceneIndex, defaultMoney, defaultPlayerName, defaultSelectedVehicleIndex,
           defaultAudioVolume, defaultMusicVolume, startEngineAtStart, showArrowIndicator, showMinimapIcons,
           showEngineSmoke, showHealthBar)

    // Templates
    engine::Ref<Zelk_Camera> vehicleCamera;
    engine::Ref<Pelto_ArrowIndicator> arrowForPlayer;
    engine::Ref<Pelto_Minimap_Camera> minimapCamera;
    engine::Ref<Pelto_MinimapItem> minimapIconForPlayerVehicle;
    engine::Ref<Pelto_MinimapItem> minimapIconForOpponentVehicle;
    engine::Ref<Pelto_MinimapItem> minimapIconForPoliceVehicle;
    engine::Ref<Pelto_HealthBar> healthBar;
    engine::Ref<Pelto_EngineSmoke> engineSmoke;
    engine::Ref<Pelto_UI_MainMenuManager> mainmenuUIManager;
    engine::Ref<Pelto_UI_Manager> gameplayUIManager;
    engine::Ref<Pelto_Marker> marker;
    engine::Ref<Zelk_PoliceLights> policeSiren;
    std::shared_ptr<engine::AudioClip> policeSirenAudio;
    engine::Ref<Pelto_MissionObjective_TrailblazerItem> trailBlazerObstacle;
    engine::Ref<Pelto_MissionObjective_CheckpointItem> checkpoint;
    engine::Ref<APelto_Vehicle> copVehicle;
    engine::Ref<APelto_Vehicle> pursuitVehicle;
    engine::Ref<APelto_Vehicle> racerVehicle;
    engine::Ref<Pelto_MissionObjective_Race_Finisher> raceFinisher;

    std::shared_ptr<RaceChevronPathIndicatorConfig> raceChevronPathIndicatorConfig;
    engine::Ref<APelto_Mission> defaultMission;  ///< stands for no mission at all
};
