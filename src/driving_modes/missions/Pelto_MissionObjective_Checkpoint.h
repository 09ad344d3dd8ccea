/*
 * Declares the checkpoint mission, whose list of gates feeds two counters that are worked out
 * afresh on each frame and zeroed when the mission restarts, completes or is disabled.
 */
#pragma once

#include "driving_modes/core/IPelto_CheckEditorError.h"
#include "driving_modes/core/Pelto_GameStates.h"
#include "driving_modes/missions/Pelto_ItemObjective.h"

/// A mission of driving through every gate among its children, in child order. Each gate can add time.
class Pelto_MissionObjective_Checkpoint : public Pelto_ItemObjective, public IPelto_CheckEditorError {
public:
    static constexpr auto GameMode = Pelto_GameModes::Mode::Checkpoint;

    std::vector<engine::Ref<Pelto_MissionObjective_CheckpointItem>> checkpoints;
    int remainingCheckpoints = 0;
    int totalCheckpoints = 0;

    Pelto_MissionObjective_Checkpoint() : Pelto_ItemObjective("Pass All Checkpoints Before The Time Runs Out!", 15) {}

    void Initialize();
    void GetAllCheckpoints();
    void Restart();
    void Completed(bool success);
    /// For authoring.
    void AddCheckpoint(Pelto_MissionObjective_CheckpointItem& newCheckpoint);
    std::vector<std::string> CheckErrors() override;

private:
    // Must run before Restart, which relies on the gates collected and the poses recorded here.
    void OnCreate() override { Initialize(); }
    // Enabling the mission again therefore starts it from the beginning, with no gate passed.
    void OnEnable() override { Restart(); }
    void OnDisable() override;
    void OnFrame() override;
};
