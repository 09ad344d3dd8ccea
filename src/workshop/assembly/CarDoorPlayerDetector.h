#pragma once

#include "engine/physics/Listeners.h"
#include "engine/scene/Object.h"

namespace Tavrin::Car {

/// The trigger in front of a swinging door. It notices the player, and switches the colliders that keep them out.
class CarDoorPlayerDetector : public engine::Component, public engine::TriggerListener {
public:
    engine::Ref<engine::Collider> _openDoorCollider;   ///< blocks while the door swings open
    engine::Ref<engine::Collider> _closeDoorCollider;  ///< blocks while it swings shut
    std::string _playerLayerName = "Player";
    std::string _playerTag = "Player";
    FIELDS(CarDoorPlayerDetector, _openDoorCollider, _closeDoorCollider, _playerLayerName, _playerTag)

    engine::Event<> PlayerDetected;
    engine::Event<> PlayerLost;

    bool IsPlayerDetected() const { return _playerInsideCount > 0; }
    void ActivateOpenDoorStopper() { ActivateStopper(true); }
    void ActivateCloseDoorStopper() { ActivateStopper(false); }
    void Deactivate();

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void OnCreate() override;

    void ActivateStopper(bool isOpening);
    bool IsPlayer(const engine::Collider& collider) const;

    int _playerLayer = -1;
    int _playerInsideCount = 0;
};

}  // namespace Tavrin::Car
