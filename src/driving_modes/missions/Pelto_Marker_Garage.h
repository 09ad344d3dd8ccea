#pragma once

#include "driving_modes/core/APelto_Component.h"
#include "engine/physics/Listeners.h"

/// A trigger that leads to the showroom once the player's car has stayed in it for a while.
class Pelto_Marker_Garage : public APelto_Component, public engine::TriggerListener {
public:
    static constexpr float StaySeconds = 3;

    engine::Ref<engine::Object> UI;  ///< its floating sign
    FIELDS(Pelto_Marker_Garage, UI)

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void OnFrame() override;

    engine::Ref<Pelto_Player> targetPlayer;
};
