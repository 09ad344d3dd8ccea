/*
 * Keeps the list of cones and, each frame, publishes how many are still standing; when that
 * reports the end, the mission completes itself. Initialize must come before Restart, because it
 * records the poses that Restart puts the cones back to.
 */
#include "driving_modes/missions/Pelto_MissionObjective_Trailblazer.h"

#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/missions/Pelto_MissionObjective_TrailblazerItem.h"

using namespace engine;

void Pelto_MissionObjective_Trailblazer::GetAllTrailblazerObstacles() {
    obstacles = ToRefs(Owner().GetAllInChildren<Pelto_MissionObjective_TrailblazerItem>(Inactive::Include));
}

void Pelto_MissionObjective_Trailblazer::Initialize() {
    GetAllTrailblazerObstacles();
    // Poses are recorded in list order, and Restart looks each one up by the same index, so the
    // two orders must stay equal.
    RecordPoses(ObjectsOf(obstacles));
    remainingObstacles = totalObstacles = 0;
    ClearProgress();
}

void Pelto_MissionObjective_Trailblazer::Restart() {
    remainingObstacles = totalObstacles = 0;
    ClearProgress();
    for (std::size_t i = 0; i < obstacles.size(); ++i) {
        if (Pelto_MissionObjective_TrailblazerItem* cone = obstacles[i]) {
            // The cone turns kinematic before it is moved, so it doesn't carry the motion of its
            // last hit back to its place.
            cone->Restart();
            PutBack(cone->Owner(), i, true);
        }
    }
}

void Pelto_MissionObjective_Trailblazer::OnFrame() {
    totalObstacles = int(obstacles.size());
    remainingObstacles = Pending(obstacles, &Pelto_MissionObjective_TrailblazerItem::collided);
    if (Publish(remainingObstacles, totalObstacles, ObjectsOf(obstacles)))
        Completed(true);
}

void Pelto_MissionObjective_Trailblazer::Completed(bool state) {
    // This clears every cone's `collided` flag before the manager is told, so a further frame
    // doesn't find the same cones all knocked over.
    Restart();
    if (Pelto_GameplayManager* controller = Pelto_GameplayManager::Instance())
        controller->MissionCompleted(state);
}

void Pelto_MissionObjective_Trailblazer::OnDisable() {
    remainingObstacles = totalObstacles = 0;
    ClearProgress();
}

void Pelto_MissionObjective_Trailblazer::AddTrailblazerObstacle(
    Pelto_MissionObjective_TrailblazerItem& newTrailblazerObstacle) {
    if (std::ranges::none_of(obstacles, [&](const auto& cone) { return cone.Get() == &newTrailblazerObstacle; }))
        obstacles.emplace_back(newTrailblazerObstacle);
}

std::vector<std::string> Pelto_MissionObjective_Trailblazer::CheckErrors() {
    if (obstacles.empty())
        return {"Missing trailblazer obstacles, assign or create new trailblazer obstacles in the scene!"};
    return {};
}
