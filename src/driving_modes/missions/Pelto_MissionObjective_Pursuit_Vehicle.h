#pragma once

#include "driving_modes/missions/APelto_Vehicle.h"
#include "engine/physics/Listeners.h"

/// The car that a pursuit mission has the player wreck. It drives its path from the mission's start.
class Pelto_MissionObjective_Pursuit_Vehicle : public APelto_Vehicle, public engine::ContactListener {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void OnEnable() override;
    void OnDisable() override { ShowAddons(false); }
    void OnFrame() override { damage = engine::Clamp(damage, 0, 100); }
};
