/*
 * Keeps the mission markers in step with the game: the mission-changed and mission-completed
 * events both lead to CheckMarkers, which asks the gameplay manager whether a mission is on and
 * hides or restores the listed markers. Restoring one may go through a delay routine, which hiding
 * cancels.
 */
#include "driving_modes/missions/Pelto_MarkerManager.h"

#include "driving_modes/core/Pelto_Events.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/missions/APelto_Mission.h"
#include "driving_modes/missions/Pelto_Marker.h"

using namespace engine;

Pelto_MarkerManager* Pelto_MarkerManager::Instance() {
    return CachedOrFound(instance);
}

void Pelto_MarkerManager::OnEnable() {
    Pelto_Events::OnMissionChanged.Add(this, &Pelto_MarkerManager::CheckMarkers);
    Pelto_Events::OnMissionCompleted.Add(this, &Pelto_MarkerManager::CheckMarkers);
}

void Pelto_MarkerManager::OnDisable() {
    Pelto_Events::OnMissionChanged.RemoveAll(this);
    Pelto_Events::OnMissionCompleted.RemoveAll(this);
}

void Pelto_MarkerManager::GetAllMarkers() {
    allMarkers = ToRefs(Owner().GetAllInChildren<Pelto_Marker>(Inactive::Include));
}

void Pelto_MarkerManager::AddNewMarker(Pelto_Marker& newMarker) {
    allMarkers.emplace_back(newMarker);
}

void Pelto_MarkerManager::CheckMarkers() {
    const Pelto_GameplayManager* controller = Pelto_GameplayManager::Instance();
    // Without a gameplay manager the markers stay as they are.
    if (!controller)
        return;
    if (controller->OnMission())
        DeactivateAllMarkers();
    else
        ActivateAllMarkers();
}

void Pelto_MarkerManager::ActivateAllMarkers() {
    for (Pelto_Marker* marker : allMarkers) {
        // A marker without a mission stays hidden, since the mission holds the settings that
        // decide its return.
        if (!marker || marker->Owner().ActiveSelf() || !marker->connectedMission)
            continue;
        const APelto_Mission& mission = *marker->connectedMission;
        // The delay wins over the flag: 5 seconds with the flag unset still brings the marker
        // back, while 0 seconds leaves the choice to the flag.
        if (mission.reenableMarkerInSeconds > 0)
            StartRoutine(ActivateAfter(marker, mission.reenableMarkerInSeconds));
        else if (mission.reenableMarkerAfterMission)
            marker->Owner().SetActive(true);
    }
}

void Pelto_MarkerManager::DeactivateAllMarkers() {
    StopRoutines();  // a marker that is still waiting starts over when this mission ends
    for (const Pelto_Marker* marker : allMarkers) {
        if (marker)
            marker->Owner().SetActive(false);
    }
}

Routine Pelto_MarkerManager::ActivateAfter(Ref<Pelto_Marker> marker, float seconds) {
    co_await Seconds(seconds);
    // Tested again because the marker may have been destroyed during the wait.
    if (marker)
        marker->Owner().SetActive(true);
}
