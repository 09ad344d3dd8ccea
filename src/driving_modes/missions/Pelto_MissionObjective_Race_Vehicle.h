/*
 * Declares a racer that takes hits from collisions and shows its add-ons only while enabled.
 */
#pragma once

#include "driving_modes/missions/APelto_Vehicle.h"
#include "engine/physics/Listeners.h"

/// One of the player's opponents in a race.
class Pelto_MissionObjective_Race_Vehicle : public APelto_Vehicle, public engine::ContactListener {
public:
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void OnEnable() override;
    void OnDisable() override { ShowAddons(false); }
    // A damage of 130 becomes 100 here, once a frame.
    void OnFrame() override { damage = engine::Clamp(damage, 0, 100); }
};
