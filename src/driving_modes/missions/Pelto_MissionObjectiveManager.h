#pragma once

#include "driving_modes/missions/APelto_Mission.h"

/// The registry of the missions, which are its descendants. It sees to it that they all start inactive.
class Pelto_MissionObjectiveManager : public APelto_Manager {
public:
    std::vector<engine::Ref<APelto_Mission>> allMissions;

    static Pelto_MissionObjectiveManager* Instance();

    void GetAllMissions();
    void DeactivateAllMissions();
    void AddNewMission(APelto_Mission& newMission) { allMissions.emplace_back(newMission); }

    /// An inactive child named after the objective's `GameMode`.
    template <class Objective>
    Objective& CreateNewMissionObjective() {
        engine::Object& object = Owner().AddChild("Pelto_Mission_" + engine::ToText(Objective::GameMode));
        object.SetActive(false);
        Objective& objective = object.Add<Objective>();
        AddNewMission(objective);
        return objective;
    }

private:
    void OnCreate() override;

    static inline engine::Ref<Pelto_MissionObjectiveManager> instance;
};
