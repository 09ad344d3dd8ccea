/*
 * Fills the list of mission positions from the descendants, inactive ones included, and makes new
 * ones as children of its object. GetAllPositions replaces the list, while CreateNewPosition
 * appends to it.
 */
#include "driving_modes/missions/Pelto_MissionObjectivePositionsManager.h"

using namespace engine;

Pelto_MissionObjectivePositionsManager* Pelto_MissionObjectivePositionsManager::Instance() {
    return CachedOrFound(instance);
}

void Pelto_MissionObjectivePositionsManager::GetAllPositions() {
    allPositions = ToRefs(Owner().GetAllInChildren<Pelto_MissionObjectivePosition>(Inactive::Include));
}

Pelto_MissionObjectivePosition& Pelto_MissionObjectivePositionsManager::CreateNewPosition() {
    auto& position = Owner().AddChild("Pelto_MissionPosition_").Add<Pelto_MissionObjectivePosition>();
    AddNewPosition(position);
    return position;
}
