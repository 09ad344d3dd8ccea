#include "driving_modes/missions/Pelto_MissionObjective_Pursuit_Vehicle.h"

void Pelto_MissionObjective_Pursuit_Vehicle::OnEnable() {
    // Unlike a racer's, its damage is the objective's to reset.
    if (JoinPath())
        ShowAddons(true);
}

void Pelto_MissionObjective_Pursuit_Vehicle::OnCollisionEnter(const engine::Collision& collision) {
    constexpr float ImpulsePerDamage = 10000;  // N s
    TakeHit(collision, ImpulsePerDamage);
}
