#pragma once

#include "engine/physics/Listeners.h"
#include "vehicle/core/Zelk_Component.h"

namespace engine {
class BoxCollider;
}

/// A trigger box on a car's hitch or a trailer's drawbar. The two couple when their boxes touch.
class Zelk_TrailerAttacher : public Zelk_Addon, public engine::TriggerListener {
public:
    engine::Ref<engine::BoxCollider> trigger;
    FIELDS(Zelk_TrailerAttacher, trigger)

    engine::Ref<Zelk_TrailerController> attachedTrailer;

    /// The trailer that this box is part of; none on a car.
    Zelk_TrailerController* Trailer();

private:
    bool NeedsVehicle() const override { return false; }
    void TakeAddonSlot(Zelk_OtherAddons& addons) override;
    void OnTriggerEnter(engine::Collider& other) override;

    engine::Ref<Zelk_TrailerController> _trailer;
};
