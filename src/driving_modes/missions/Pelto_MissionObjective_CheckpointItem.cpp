/*
 * Lets the player's car pass the gate, plays its sound and can add time through the gameplay
 * manager.
 */
#include "driving_modes/missions/Pelto_MissionObjective_CheckpointItem.h"

#include "driving_modes/core/Pelto_GameplayManager.h"
#include "vehicle/effects/Zelk_AudioSource.h"

void Pelto_MissionObjective_CheckpointItem::OnTriggerEnter(engine::Collider& other) {
    if (!passed && Pelto_GameplayManager::GameplayPlayerOf(other))
        Passed();
}

void Pelto_MissionObjective_CheckpointItem::Passed() {
    // Further entries are ignored until this is cleared, so the time is added once.
    passed = true;
    PlayOnce(passClip);
    if (addSecondsOnPass)
        if (Pelto_GameplayManager* controller = Pelto_GameplayManager::Instance())
            controller->AddTime(addSeconds);
}
