#include "driving_modes/core/Pelto_SceneManager.h"

#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/missions/Pelto_Marker.h"
#include "driving_modes/missions/Pelto_MarkerManager.h"
#include "driving_modes/missions/Pelto_MissionObjectiveManager.h"
#include "driving_modes/missions/Pelto_MissionObjectivePositionsManager.h"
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
    return std::ranges::any_of(entries, [](const Ref<T>& entry) { return !entry; });
}

void Check(const Pelto_GameplayManager& controller, Messages& messages) {
    if (!controller.spawnPoint)
        messages.push_back("Missing 'Spawn Point' on Gameplay Manager!");
    else if (IsZero(controller.spawnPoint->Owner().Position() - Pelto_SpawnPoint::DefaultPosition))
        messages.push_back("Position of the 'Spawn Point' on Gameplay Manager is default!");
}

void Check(const Pelto_MarkerManager& markers, Messages& messages) {
    if (markers.allMarkers.empty())
        messages.push_back("No 'Markers' on Marker Manager, add one marker at least!");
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

template <class Manager>
void CheckIfPresent(const Manager* manager, Messages& messages) {
    if (manager)
        Check(*manager, messages);
}

bool IsStrayCamera(const Camera* camera) {
    const Object& object = camera->Owner();
    return !object.GetInParents<Zelk_Camera>() && !object.GetInParents<Zelk_CinematicCamera>() &&
           !object.GetInParents<Zelk_FixedCamera>();
}

void CheckCamerasAndListeners(Messages& messages) {
    const std::vector<Camera*> cameras = Scene::FindAll<Camera>();
    if (cameras.size() > 1 && std::ranges::any_of(cameras, IsStrayCamera))
        messages.push_back("Multiple cameras found in the scene, be sure to delete other cameras!");
    if (Scene::FindAll<AudioListener>().size() > 1)
        messages.push_back("Multiple audiolisteners found in the scene, be sure to delete other audiolisteners!");
}

}  // namespace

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

Zelk_SceneManager* Pelto_SceneManager::ZelkSceneManager() {
    return CachedOrFound(_zelkSceneManager);
}

Zelk_Camera* Pelto_SceneManager::ZelkCamera() {
    return CachedOrFound(_zelkCamera);
}

void Pelto_SceneManager::GetAllComponents() {
    ZelkSceneManager();
    if (levelType == LevelType::Gameplay) {
        GameplayManager();
        MarkerManager();
        MissionManager();
        MissionPositions();
        ZelkCamera();
    }
}

std::vector<std::string> Pelto_SceneManager::CheckMisconfigurations() {
    Messages messages;
    if (levelType == LevelType::Gameplay) {
        CheckIfPresent(GameplayManager(), messages);
        CheckIfPresent(MarkerManager(), messages);
        CheckIfPresent(MissionManager(), messages);
        CheckIfPresent(MissionPositions(), messages);
    }
    CheckCamerasAndListeners(messages);
    return messages;
}
