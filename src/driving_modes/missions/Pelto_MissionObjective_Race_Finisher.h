#pragma once

#include "driving_modes/core/APelto_Component.h"
#include "engine/physics/Listeners.h"

/// The finish trigger of the race among its parents. It stops racers, and ends the race when the player reaches it.
class Pelto_MissionObjective_Race_Finisher : public APelto_Component, public engine::TriggerListener {
public:
    /// Whether no racer has finished yet.
    bool CheckIfPlayerCanWinTheRace() const;

    void OnTriggerEnter(engine::Collider& other) override;

private:
    void OnCreate() override;

    engine::Ref<Pelto_MissionObjective_Race> raceMission;
};
