#pragma once

#include "driving_modes/core/IPelto_CheckEditorError.h"
#include "driving_modes/core/Pelto_GameStates.h"
#include "driving_modes/missions/Pelto_ItemObjective.h"

/// A mission of knocking over every cone among its children. Each cone can add time.
class Pelto_MissionObjective_Trailblazer : public Pelto_ItemObjective, public IPelto_CheckEditorError {
public:
    static constexpr auto GameMode = Pelto_GameModes::Mode::Trailblazer;

    std::vector<engine::Ref<Pelto_MissionObjective_TrailblazerItem>> obstacles;
    int remainingObstacles = 0;
    int totalObstacles = 0;

    Pelto_MissionObjective_Trailblazer() : Pelto_ItemObjective("Hit All Cones Before The Time Runs Out!", 10) {}

    void Initialize();
    void GetAllTrailblazerObstacles();
    void Restart();
    /// Stands the cones up again first.
    void Completed(bool state);
    /// For authoring.
    void AddTrailblazerObstacle(Pelto_MissionObjective_TrailblazerItem& newTrailblazerObstacle);
    std::vector<std::string> CheckErrors() override;

private:
    void OnCreate() override { Initialize(); }
    void OnEnable() override { Restart(); }
    void OnDisable() override;
    void OnFrame() override;
};
