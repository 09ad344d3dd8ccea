/*
 * Marks the player as garaging between entering and leaving the trigger, and opens the main menu
 * once the player's garage time reaches StaySeconds. The time is only read here, not advanced.
 */
#include "driving_modes/missions/Pelto_Marker_Garage.h"

#include "driving_modes/core/Pelto.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/core/Pelto_Player.h"

using namespace engine;

void Pelto_Marker_Garage::OnTriggerEnter(Collider& other) {
    const Pelto_GameplayManager* controller = Pelto_GameplayManager::Instance();
    if (!controller) {
        Log::Error("The gameplay manager is missing, so the garage cannot be entered. Create the Pelto_SceneManager "
                   "and review the scene's set-up.");
    } else if (controller->player && Pelto_Player::Of(other) == controller->player) {
        // Remembered so that OnTriggerExit and OnFrame work on the player that entered.
        targetPlayer = controller->player;
        targetPlayer->garaging = true;
    }
}

void Pelto_Marker_Garage::OnTriggerExit(Collider& other) {
    if (targetPlayer && Pelto_Player::Of(other) == targetPlayer)
        targetPlayer->garaging = false;
}

void Pelto_Marker_Garage::OnFrame() {
    if (targetPlayer && targetPlayer->timeForGarage >= StaySeconds) {
        Pelto::MainMenu();
        // With its object gone, the trigger does not ask for the menu again.
        Owner().Destroy();
    } else {
        FaceMainCamera(UI);
    }
}
