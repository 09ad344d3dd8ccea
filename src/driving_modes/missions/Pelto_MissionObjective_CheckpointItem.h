#pragma once

#include "driving_modes/core/APelto_Component.h"
#include "engine/physics/Listeners.h"

namespace engine {
class AudioClip;
}

/// A gate of a checkpoint mission: a trigger that the player's car drives through.
class Pelto_MissionObjective_CheckpointItem : public APelto_Component, public engine::TriggerListener {
public:
    std::shared_ptr<engine::AudioClip> passClip;
    bool addSecondsOnPass = true;
    int addSeconds = 1;
    FIELDS(Pelto_MissionObjective_CheckpointItem, passClip, addSecondsOnPass, addSeconds)

    bool passed = false;

    void Passed();
    void Restart() { passed = false; }

    void OnTriggerEnter(engine::Collider& other) override;

private:
    void OnEnable() override { passed = false; }
};
