/*
 * Readies a racer whenever it is enabled, provided that it can join its path, and passes
 * collisions on as hits.
 */
#include "driving_modes/missions/Pelto_MissionObjective_Race_Vehicle.h"

void Pelto_MissionObjective_Race_Vehicle::OnEnable() {
    if (!JoinPath())
        return;
    damage = 0;
    finished = false;
    ShowAddons(true);
}

void Pelto_MissionObjective_Race_Vehicle::OnCollisionEnter(const engine::Collision& collision) {
    constexpr float ImpulsePerDamage = 10000;  // N s
    TakeHit(collision, ImpulsePerDamage);
}
