/*
 * Starts a mission's marker handling when the player's own vehicle touches the trigger; other
 * colliders are ignored.
 */
#include "driving_modes/missions/Pelto_Marker.h"

#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/core/Pelto_Player.h"

using namespace engine;

void Pelto_Marker::OnTriggerEnter(Collider& other) {
    Pelto_GameplayManager* controller = Pelto_GameplayManager::Instance();
    // The manager and the player are tested before the collider, so the comparison below has a
    // real player to compare with.
    if (!controller) {
        Log::Error("The gameplay manager is missing, so the mission cannot start. Create the Pelto_SceneManager and "
                   "review the scene's set-up.");
    } else if (!controller->player) {
        Log::Error("Couldn't found the player vehicle!");
    } else if (Pelto_Player::Of(other) == controller->player) {
        controller->EnteredMarker(*this);
    }
}
