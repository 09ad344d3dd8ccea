#pragma once

#include "engine/physics/Listeners.h"
#include "vehicle/core/Zelk_GenericComponent.h"

/// A trigger that moves any car that enters it to another place, without its trailer.
class Zelk_TransportOnTrigger : public Zelk_GenericComponent, public engine::TriggerListener {
public:
    engine::Ref<engine::Object> transportToHere;
    bool resetVelocity = true;
    bool resetRotation = true;  ///< the car takes the target's heading
    FIELDS(Zelk_TransportOnTrigger, transportToHere, resetVelocity, resetRotation)

private:
    void OnTriggerEnter(engine::Collider& other) override;
};
