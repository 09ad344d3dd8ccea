#include "driving_modes/missions/Pelto_RepairStation.h"

#include "driving_modes/core/Pelto_Player.h"
#include "driving_modes/ui/Pelto_UI_Informer.h"

void Pelto_RepairStation::OnTriggerEnter(engine::Collider& other) {
    // The body itself takes no lasting harm in this game: the player's damage is the whole of it.
    Pelto_Player* player = Pelto_Player::Of(other);
    if (!player || player->damage <= 0)
        return;
    player->damage = 0;
    Pelto_UI_Informer::Tell("Repaired!");
}
