/*
 * Starts a body repair when a damaged player's car enters the trigger, and withdraws the request
 * when the car leaves. The player's own damage figure is separate from the body's and is cleared
 * at once.
 */
#include "driving_modes/missions/Pelto_RepairStation.h"

#include "driving_modes/core/Pelto_Player.h"
#include "driving_modes/ui/Pelto_UI_Informer.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/damage/Zelk_Damage.h"

namespace {

/// The body's own damage part, when the car has one.
Zelk_Damage* BodyOf(Pelto_Player& player) {
    Zelk_CarController* car = player.CarController();
    return car ? car->Damage() : nullptr;
}

}  // namespace

void Pelto_RepairStation::OnTriggerEnter(engine::Collider& other) {
    Pelto_Player* player = Pelto_Player::Of(other);
    // With no damage, or a car without a damage part, nothing changes and no message appears.
    Zelk_Damage* body = player && player->damage > 0 ? BodyOf(*player) : nullptr;
    if (!body)
        return;
    // The body mends on its next update.
    body->repaired = false;
    body->repairNow = true;
    player->damage = 0;
    Pelto_UI_Informer::Tell("Repaired!");
}

void Pelto_RepairStation::OnTriggerExit(engine::Collider& other) {
    Pelto_Player* player = Pelto_Player::Of(other);
    // This runs whether or not entering began a repair.
    if (Zelk_Damage* body = player ? BodyOf(*player) : nullptr) {
        body->repaired = true;
        body->repairNow = false;
    }
}
