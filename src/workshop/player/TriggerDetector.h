/*
 * Forwards the trigger callbacks to two public events, with the other collider as the argument, so
 * that other code can subscribe without being a trigger listener itself.
 */
#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Object.h"

namespace Tavrin::Characters {

/// Turns the player's trigger contacts into events.
class TriggerDetector : public engine::Component, public engine::TriggerListener {
public:
    engine::Event<engine::Collider&> OnEnter;
    engine::Event<engine::Collider&> OnExit;

    void OnTriggerEnter(engine::Collider& other) override { OnEnter(other); }
    void OnTriggerExit(engine::Collider& other) override { OnExit(other); }
};

}  // namespace Tavrin::Characters
