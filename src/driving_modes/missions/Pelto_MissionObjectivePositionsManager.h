/*
 * Declares a list of references that is filled at creation and grows through AddNewPosition, which
 * CreateNewPosition uses too.
 */
#pragma once

#include "driving_modes/missions/Pelto_MissionPlaces.h"

/// The registry of the mission positions, which are its descendants.
class Pelto_MissionObjectivePositionsManager : public APelto_Manager {
public:
    std::vector<engine::Ref<Pelto_MissionObjectivePosition>> allPositions;

    static Pelto_MissionObjectivePositionsManager* Instance();

    void GetAllPositions();
    Pelto_MissionObjectivePosition& CreateNewPosition();
    // Does not look for duplicates: a position added twice is listed twice.
    void AddNewPosition(Pelto_MissionObjectivePosition& newPosition) { allPositions.emplace_back(newPosition); }

private:
    void OnCreate() override { GetAllPositions(); }

    static inline engine::Ref<Pelto_MissionObjectivePositionsManager> instance;
};
