/*
 * Sends a car that enters to the target's position, with the target's rotation or its own; trigger
 * colliders, and a target that isn't set, have no effect.
 */
#include "vehicle/trailer/Zelk_TransportOnTrigger.h"

#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"

using namespace engine;

void Zelk_TransportOnTrigger::OnTriggerEnter(Collider& other) {
    auto* car = other.IsTrigger() || !transportToHere ? nullptr : other.Owner().GetInParents<Zelk_CarController>();
    if (!car)
        return;
    const Quat rotation = (resetRotation ? *transportToHere : car->Owner()).Rotation();
    Zelk::Transport(car, transportToHere->Position(), rotation, resetVelocity);
}
