#pragma once

#include "driving_modes/core/APelto_Component.h"
#include "engine/physics/Listeners.h"

/// A trigger that starts a mission when the player's car drives in. Its object's name is the mission's id.
class Pelto_Marker : public APelto_Component, public engine::TriggerListener {
public:
    engine::Ref<APelto_Mission> connectedMission;
    engine::Ref<engine::Object> UI;  ///< its floating sign
    FIELDS(Pelto_Marker, connectedMission, UI)

    void OnTriggerEnter(engine::Collider& other) override;

private:
    void OnFrame() override { FaceMainCamera(UI); }
};
