/*
 * Finds the managers of the driving modes in the scene and reports what is not set up in them.
 * GetAllComponents calls the getters that suit the kind of level, to fill their Refs early.
 * CheckMisconfigurations passes the managers it finds to the matching Check overloads, which
 * append readable messages to one shared list, and then examines the cameras and listeners of the
 * scene as a whole. Most of this only reads the scene, but the check of the orbit camera also
 * changes it.
 */
#include "driving_modes/core/Pelto_SceneManager.h"

#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/garage/Pelto_Camera_Orbit.h"
#include "driving_modes/garage/Pelto_MainMenuManager.h"
#include "driving_modes/garage/Pelto_UI_MainMenuManager.h"
#include "driving_modes/missions/Pelto_AI_Cop.h"
#include "driving_modes/missions/Pelto_CopsManager.h"
#include "driving_modes/missions/Pelto_Marker.h"
#include "driving_modes/missions/Pelto_MarkerManager.h"
#include "driving_modes/missions/Pelto_MinimapManager.h"
#include "driving_modes/missions/Pelto_Minimap_Camera.h"
#include "driving_modes/missions/Pelto_MissionObjectiveManager.h"
#include "driving_modes/missions/Pelto_MissionObjectivePositionsManager.h"
#include "driving_modes/ui/Pelto_SoundtrackManager.h"
#include "driving_modes/ui/Pelto_UI_Manager.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle_control/camera/Zelk_Camera.h"
#include "vehicle_control/camera/Zelk_CinematicCamera.h"
#include "vehicle_control/camera/Zelk_FixedCamera.h"

using namespace engine;

namespace {

using Messages = std::vector<std::string>;

template <class T>
bool HasGap(const std::vector<Ref<T>>& entries) {
    // An empty list has no gap, so a check that wants at least one entry tests for emptiness
    // separately.
    return std::ranges::any_of(entries, [](const Ref<T>& entry) { return !entry; });
}

// The position is compared only once the spawn point is known to exist. One left exactly at the
// default position is reported, even if that place was chosen on purpose.
void Check(const Pelto_GameplayManager& controller, Messages& messages) {
    if (!controller.spawnPoint)
        messages.push_back("Missing 'Spawn Point' on Gameplay Manager!");
    else if (IsZero(controller.spawnPoint->Owner().Position() - Pelto_SpawnPoint::DefaultPosition))
        messages.push_back("Position of the 'Spawn Point' on Gameplay Manager is default!");
}

void Check(const Pelto_MarkerManager& markers, Messages& messages) {
    if (markers.allMarkers.empty())
        messages.push_back("No 'Markers' on Marker Manager, add one marker at least!");
    // The tests run from the outside in, as each needs the one before: marker, its mission, the
    // mission's position. A marker is reported for the first link that is missing. A list with one
    // empty entry and one marker without a mission gives 1 + 2 = 3 messages, the last of which
    // names the marker.
    for (const Pelto_Marker* marker : markers.allMarkers) {
        if (!marker) {
            messages.push_back("Missing a marker on Marker Manager!");
        } else if (!marker->connectedMission) {
            messages.push_back("Missing connected mission on a marker on Marker Manager!");
            messages.push_back("Missing 'Mission Objective' on the marker named " + marker->Name() + "!");
        } else if (!marker->connectedMission->transportToThisLocation) {
            messages.push_back("Missing 'Mission Position' on the marker named " + marker->Name() + "!");
        }
    }
}

void Check(const Pelto_MissionObjectiveManager& missions, Messages& messages) {
    if (missions.allMissions.empty())
        messages.push_back("No 'Missions' on Mission Manager, add one mission at least!");
    if (HasGap(missions.allMissions))
        messages.push_back("Missing 'Missions' on Mission Manager!");
}

void Check(const Pelto_MissionObjectivePositionsManager& positions, Messages& messages) {
    if (positions.allPositions.empty())
        messages.push_back("No 'Positions' on Mission Positions Manager, add one position at least!");
    if (HasGap(positions.allPositions))
        messages.push_back("Missing 'Position' on Mission Positions Manager!");
}

void Check(Pelto_MinimapManager& minimap, Messages& messages) {
    if (!minimap.MinimapCamera())
        messages.push_back("Missing 'Minimap Camera' on Minimap Manager!");
}

// An empty list passes without a message, unlike that of markers, missions or positions; only
// empty entries are reported.
void Check(const Pelto_CopsManager& cops, Messages& messages) {
    if (HasGap(cops.allCops))
        messages.push_back("Missing 'Cop' on Cops Manager!");
}

void Check(const Pelto_MainMenuManager& garage, Messages& messages) {
    if (!garage.spawnPoint)
        messages.push_back("Missing 'Spawn Point' on Pelto_MainMenuManager!");
}

// Each reference is tested by itself and not in an else chain, so a single run lists all that are
// missing.
void Check(const Pelto_UI_MainMenuManager& panels, Messages& messages) {
    if (HasGap(panels.panels))
        messages.push_back("Missing UI Panel on MainMenu Manager!");
    if (!panels.panelTitleText)
        messages.push_back("Missing UI Text 'Panel Title Text' on MainMenu Manager!");
    if (!panels.moneyText)
        messages.push_back("Missing UI Text 'Money Text' on MainMenu Manager!");
    if (!panels.vehiclePriceText)
        messages.push_back("Missing UI Text 'Vehicle Price Text' on MainMenu Manager!");
    if (!panels.selectVehicleButton)
        messages.push_back("Missing UI Button 'Vehicle Select Button' on MainMenu Manager!");
    if (!panels.purchaseVehicleButton)
        messages.push_back("Missing UI Button 'Vehicle Purchase Button' on MainMenu Manager!");
}

/// Also sets the orbit camera up as the scene's main camera and listener.
void Check(Pelto_Camera_Orbit& orbit, Messages& messages) {
    orbit.Owner().SetTag("MainCamera");
    if (!orbit.target)
        messages.push_back("Missing 'Target' on Camera_Orbit!");
    // This has to happen before the listeners are counted, so that the orbit camera's own is among
    // them and a second one elsewhere shows up.
    orbit.Owner().GetOrAdd<AudioListener>();
}

// An absent manager is passed over without a message, so an empty result does not prove that the
// scene has them all. The overload is picked by the type of the manager, and a new one has to be
// declared above this template to be found.
template <class Manager>
void CheckIfPresent(Manager* manager, Messages& messages) {
    if (manager)
        Check(*manager, messages);
}

// A camera belongs to the game if one of these five camera components is found from its object
// upwards; a camera with none of them is stray.
bool IsStrayCamera(const Camera* camera) {
    const Object& object = camera->Owner();
    return !object.GetInParents<Pelto_Minimap_Camera>() && !object.GetInParents<Zelk_Camera>() &&
           !object.GetInParents<Pelto_Camera_Orbit>() && !object.GetInParents<Zelk_CinematicCamera>() &&
           !object.GetInParents<Zelk_FixedCamera>();
}

void CheckCamerasAndListeners(Messages& messages) {
    const std::vector<Camera*> cameras = Scene::FindAll<Camera>();
    // A lone camera is accepted even if stray, and so are several that all belong to the game. A
    // minimap camera beside a Zelk_Camera gives no message; a plain camera added to them gives
    // one, however many such cameras there are.
    if (cameras.size() > 1 && std::ranges::any_of(cameras, IsStrayCamera))
        messages.push_back("Multiple cameras found in the scene, be sure to delete other cameras!");
    // Listeners are judged by number alone: two are too many, whatever objects they sit on.
    if (Scene::FindAll<AudioListener>().size() > 1)
        messages.push_back("Multiple audiolisteners found in the scene, be sure to delete other audiolisteners!");
}

}  // namespace

// The getters from here on share one shape: each hands its own Ref to CachedOrFound, and the type
// of that Ref decides what is looked for. A new manager therefore needs a Ref and a getter, and
// callers must be ready for null.
Pelto_GameplayManager* Pelto_SceneManager::GameplayManager() {
    return CachedOrFound(_gameplayManager);
}

Pelto_UI_Manager* Pelto_SceneManager::PeltoUIManager() {
    return CachedOrFound(_uiManager);
}

Pelto_MarkerManager* Pelto_SceneManager::MarkerManager() {
    return CachedOrFound(_markerManager);
}

Pelto_MissionObjectiveManager* Pelto_SceneManager::MissionManager() {
    return CachedOrFound(_missionManager);
}

Pelto_MissionObjectivePositionsManager* Pelto_SceneManager::MissionPositions() {
    return CachedOrFound(_missionPositions);
}

Pelto_MinimapManager* Pelto_SceneManager::MinimapManager() {
    return CachedOrFound(_minimapManager);
}

Pelto_CopsManager* Pelto_SceneManager::CopsManager() {
    return CachedOrFound(_copsManager);
}

Pelto_MainMenuManager* Pelto_SceneManager::MainMenuManager() {
    return CachedOrFound(_mainMenuManager);
}

Pelto_UI_MainMenuManager* Pelto_SceneManager::MainMenuUIManager() {
    return CachedOrFound(_mainMenuUIManager);
}

Pelto_Camera_Orbit* Pelto_SceneManager::CameraOrbit() {
    return CachedOrFound(_cameraOrbit);
}

Pelto_SoundtrackManager* Pelto_SceneManager::SoundtrackManager() {
    return CachedOrFound(_soundtrackManager);
}

Zelk_SceneManager* Pelto_SceneManager::ZelkSceneManager() {
    return CachedOrFound(_zelkSceneManager);
}

Zelk_Camera* Pelto_SceneManager::ZelkCamera() {
    return CachedOrFound(_zelkCamera);
}

void Pelto_SceneManager::GetAllComponents() {
    // The results are dropped on purpose, since the calls matter only for filling the Refs. A
    // manager left out of its level's list, such as the UI manager in gameplay, is still looked up
    // when its getter is first called.
    switch (levelType) {
    case LevelType::Gameplay:
        GameplayManager();
        MarkerManager();
        MissionManager();
        MissionPositions();
        MinimapManager();
        CopsManager();
        ZelkSceneManager();
        ZelkCamera();
        break;
    case LevelType::MainMenu:
        MainMenuManager();
        MainMenuUIManager();
        CameraOrbit();
        ZelkSceneManager();
        SoundtrackManager();
        break;
    }
}

std::vector<std::string> Pelto_SceneManager::CheckMisconfigurations() {
    Messages messages;
    // The getters are asked again here, so the check does not depend on GetAllComponents having
    // run.
    if (levelType == LevelType::Gameplay) {
        CheckIfPresent(GameplayManager(), messages);
        CheckIfPresent(MarkerManager(), messages);
        CheckIfPresent(MissionManager(), messages);
        CheckIfPresent(MissionPositions(), messages);
        CheckIfPresent(MinimapManager(), messages);
        CheckIfPresent(CopsManager(), messages);
    } else if (levelType == LevelType::MainMenu) {
        CheckIfPresent(MainMenuManager(), messages);
        CheckIfPresent(MainMenuUIManager(), messages);
        CheckIfPresent(CameraOrbit(), messages);
    }
    // Kept last and run for both kinds of level, because the check of the orbit camera above may
    // add a listener that has to be counted.
    CheckCamerasAndListeners(messages);
    return messages;
}
