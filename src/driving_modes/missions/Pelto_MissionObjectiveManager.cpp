/*
 * Collects the missions below its object, inactive ones included, and switches them off at
 * creation. Collecting must come first, because DeactivateAllMissions goes through the collected
 * list alone.
 */
#include "driving_modes/missions/Pelto_MissionObjectiveManager.h"

using namespace engine;

Pelto_MissionObjectiveManager* Pelto_MissionObjectiveManager::Instance() {
    return CachedOrFound(instance);
}

void Pelto_MissionObjectiveManager::OnCreate() {
    GetAllMissions();
    DeactivateAllMissions();
}

void Pelto_MissionObjectiveManager::GetAllMissions() {
    allMissions = ToRefs(Owner().GetAllInChildren<APelto_Mission>(Inactive::Include));
}

void Pelto_MissionObjectiveManager::DeactivateAllMissions() {
    for (const APelto_Mission* mission : allMissions) {
        if (mission)
            mission->Owner().SetActive(false);
    }
}
