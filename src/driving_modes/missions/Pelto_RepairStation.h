#pragma once

#include "driving_modes/core/APelto_Component.h"
#include "engine/physics/Listeners.h"

/// A trigger that repairs the player's car when it drives in. Its sign faces the camera.
class Pelto_RepairStation : public APelto_Component, public engine::TriggerListener {
public:
    engine::Ref<engine::Object> UI;
    FIELDS(Pelto_RepairStation, UI)

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void OnFrame() override { FaceMainCamera(UI); }
};
