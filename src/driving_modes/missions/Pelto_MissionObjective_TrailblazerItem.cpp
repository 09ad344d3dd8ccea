/*
 * Switches a cone between two states: a kinematic trigger that waits, and a solid loose body once
 * the player touches it. The `collided` flag guards the change, so one run gives one sound, one
 * push and one time bonus until Restart.
 */
#include "driving_modes/missions/Pelto_MissionObjective_TrailblazerItem.h"

#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/core/Pelto_Player.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace {

constexpr float JumpImpulse = 3;
constexpr float AwayImpulse = 2;  ///< for each metre between the car and the cone

}  // namespace

void Pelto_MissionObjective_TrailblazerItem::FindParts() {
    // Parts that are already assigned are kept; the search only fills gaps.
    if (!rigid)
        rigid = Owner().Get<Rigidbody>();
    if (!col)
        col = Owner().GetInChildren<Collider>(Inactive::Include);
}

void Pelto_MissionObjective_TrailblazerItem::Restart() {
    FindParts();
    if (col)
        col->SetTrigger(true);
    if (rigid)
        rigid->SetKinematic(true);
    collided = false;
}

void Pelto_MissionObjective_TrailblazerItem::OnTriggerEnter(Collider& other) {
    if (collided)
        return;
    if (Pelto_Player* player = Pelto_GameplayManager::GameplayPlayerOf(other))
        Collide(player->Owner());
}

void Pelto_MissionObjective_TrailblazerItem::Collide(Object& playerTransform) {
    collided = true;
    PlayOnce(collisionClip);
    if (col)
        col->SetTrigger(false);
    if (rigid) {
        // Physics ignores forces on a kinematic body, so this must precede the impulses.
        rigid->SetKinematic(false);
        rigid->AddForce(Axis::Up * JumpImpulse, ForceMode::Impulse);
        // With the car 2 m away along +x, the push is 2 * -2 = -4 along x, away from the car.
        rigid->AddForce((playerTransform.Position() - Owner().Position()) * -AwayImpulse, ForceMode::Impulse);
    }
    if (addSeconds)
        if (Pelto_GameplayManager* controller = Pelto_GameplayManager::Instance())
            controller->AddTime(seconds);
}
