/*
 * Counts the player's colliders inside the trigger, so that a player made of several is noticed
 * once and lost once. CarDoor switches the stoppers on before a swing, polls the count during it
 * and deactivates the whole object afterwards.
 */
#include "workshop/assembly/CarDoorPlayerDetector.h"

#include "engine/physics/Collider.h"

using namespace engine;

namespace Tavrin::Car {

void CarDoorPlayerDetector::Deactivate() {
    // A count left over from this swing would hold up the next one.
    _playerInsideCount = 0;
    Owner().SetActive(false);
}

void CarDoorPlayerDetector::OnTriggerEnter(Collider& other) {
    // With two colliders the count goes 0, 1, 2 and only the first raises the event.
    if (IsPlayer(other) && _playerInsideCount++ == 0)
        PlayerDetected();
}

void CarDoorPlayerDetector::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other))
        return;
    // An exit that comes after Deactivate has reset the count must not take it below zero.
    _playerInsideCount = std::max(_playerInsideCount - 1, 0);
    if (_playerInsideCount == 0)
        PlayerLost();
}

void CarDoorPlayerDetector::OnCreate() {
    _playerLayer = Layers::Find(_playerLayerName);
    _playerInsideCount = 0;
}

void CarDoorPlayerDetector::ActivateStopper(bool isOpening) {
    Owner().SetActive(true);
    if (_openDoorCollider)
        _openDoorCollider->Owner().SetActive(isOpening);
    if (_closeDoorCollider)
        _closeDoorCollider->Owner().SetActive(!isOpening);
}

bool CarDoorPlayerDetector::IsPlayer(const Collider& collider) const {
    const Object& object = collider.Owner();
    // A blank tag switches the tag test off, and the layer alone decides.
    return object.Layer() == _playerLayer || (!IsBlank(_playerTag) && object.Tag() == _playerTag);
}

}  // namespace Tavrin::Car
