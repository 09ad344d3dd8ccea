/*
 * Runs the checkpoint mission: it collects the gates and records their poses once, puts them back
 * on each enabling, and counts the gates still to pass on every frame. The gates set their own
 * passed flags, which OnFrame polls, so no gate calls back into the mission.
 */
#include "driving_modes/missions/Pelto_MissionObjective_Checkpoint.h"

#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/missions/Pelto_MissionObjective_CheckpointItem.h"

using namespace engine;

void Pelto_MissionObjective_Checkpoint::GetAllCheckpoints() {
    checkpoints = ToRefs(Owner().GetAllInChildren<Pelto_MissionObjective_CheckpointItem>(Inactive::Include));
}

void Pelto_MissionObjective_Checkpoint::Initialize() {
    GetAllCheckpoints();
    // Poses are recorded in list order and Restart puts gate i back by the same index, so the list
    // must not be reordered in between.
    RecordPoses(ObjectsOf(checkpoints));
    remainingCheckpoints = totalCheckpoints = 0;
    ClearProgress();
}

void Pelto_MissionObjective_Checkpoint::Restart() {
    remainingCheckpoints = totalCheckpoints = 0;
    ClearProgress();
    for (std::size_t i = 0; i < checkpoints.size(); ++i) {
        if (Pelto_MissionObjective_CheckpointItem* gate = checkpoints[i]) {
            // Cleared before the next OnFrame, which would otherwise count the gate as already
            // passed.
            gate->passed = false;
            PutBack(gate->Owner(), i, false);
        }
    }
}

void Pelto_MissionObjective_Checkpoint::OnFrame() {
    totalCheckpoints = int(checkpoints.size());
    remainingCheckpoints = Pending(checkpoints, &Pelto_MissionObjective_CheckpointItem::passed);
    // A true result from Publish ends the mission as a success.
    if (Publish(remainingCheckpoints, totalCheckpoints, ObjectsOf(checkpoints)))
        Completed(true);
}

void Pelto_MissionObjective_Checkpoint::Completed(bool success) {
    remainingCheckpoints = totalCheckpoints = 0;
    if (Pelto_GameplayManager* controller = Pelto_GameplayManager::Instance())
        controller->MissionCompleted(success);
}

void Pelto_MissionObjective_Checkpoint::OnDisable() {
    remainingCheckpoints = totalCheckpoints = 0;
    ClearProgress();
}

void Pelto_MissionObjective_Checkpoint::AddCheckpoint(Pelto_MissionObjective_CheckpointItem& newCheckpoint) {
    // Compared by address, so adding the same gate again changes nothing.
    if (std::ranges::none_of(checkpoints, [&](const auto& gate) { return gate.Get() == &newCheckpoint; }))
        checkpoints.emplace_back(newCheckpoint);
}

std::vector<std::string> Pelto_MissionObjective_Checkpoint::CheckErrors() {
    if (checkpoints.empty())
        return {"Missing checkpoints gates, assign or create new checkpoints gates in the scene!"};
    return {};
}
