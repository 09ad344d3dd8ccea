#pragma once

#include "driving_modes/core/IPelto_CheckEditorError.h"
#include "driving_modes/core/Pelto_GameStates.h"
#include "driving_modes/missions/APelto_Mission.h"

/// A mission of wrecking the computer-driven car among its children, which flees along a path. `percentage` is the
/// target's damage.
class Pelto_MissionObjective_Pursuit : public APelto_Mission, public IPelto_CheckEditorError {
public:
    static constexpr auto GameMode = Pelto_GameModes::Mode::Pursuit;

    engine::Ref<APelto_Vehicle> pursuitVehicle;
    engine::Ref<Zelk_AIWaypointsContainer> waypointPath;
    FIELDS(Pelto_MissionObjective_Pursuit, pursuitVehicle, waypointPath)

    engine::Vec3 defaultPosition;
    engine::Quat defaultRotation;

    Pelto_MissionObjective_Pursuit() : APelto_Mission("Take Him Out!", 135) {}

    void Initialize();
    void GetVehicle();
    void Restart();
    void Completed(bool success);
    void Pelto_Events_OnMissionStarted();
    /// For authoring: the new vehicle takes the place of the first one among the children.
    void SetVehicle(APelto_Vehicle& newVehicle);
    std::vector<std::string> CheckErrors() override;

private:
    void OnCreate() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void Hold();
};
