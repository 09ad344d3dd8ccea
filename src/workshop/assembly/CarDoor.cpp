/*
 * Flips a door's open flag at once and lets the moving part catch up, either over several frames
 * or in a single step. Both ways aim at the rotation that the flag selects, so the flag has to be
 * set before either begins. The detector is armed for the direction of a swing and put away once
 * the part arrives.
 */
#include "workshop/assembly/CarDoor.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "workshop/assembly/CarDoorPlayerDetector.h"

using namespace engine;

namespace Tavrin::Car {

void CarDoor::Interact() {
    // Two swings would fight over the same rotation. The new one starts from wherever the old one
    // left the part.
    _rotationRoutine.Stop();
    _isOpen = !_isOpen;
    if (_carDoorPlayerDetector && _isOpen)
        _carDoorPlayerDetector->ActivateOpenDoorStopper();
    else if (_carDoorPlayerDetector)
        _carDoorPlayerDetector->ActivateCloseDoorStopper();
    // Raised after the flag has changed, because CarTrunk reads IsOpen in its handler. For an
    // inactive owner ApplyOpenStateInstant raises it once more.
    Interacted();
    // A lid that has been taken off has nothing to swing, yet the trunk still opens it for a delivery.
    if (Owner().ActiveInHierarchy())
        _rotationRoutine = StartRoutine(Swing());
    else
        ApplyOpenStateInstant(_isOpen);
}

void CarDoor::ApplyOpenStateInstant(bool isOpen) {
    _isOpen = isOpen;
    _rotationRoutine.Stop();
    if (_carDoorPlayerDetector)
        _carDoorPlayerDetector->Deactivate();
    if (_target)
        _target->SetLocalRotation(RestingRotation());
    Interacted();
}

bool CarDoor::IsAvailableForOpening() const {
    const auto isFreeOf = [&](const QueryFilter& filter) {
        return Physics::OverlapSphere(_openedDoorCollider->Owner().Position(), _openedDoorCollider->Radius(), filter)
            .empty();
    };
    // Solids and triggers are told apart only for the obstacle layers, where triggers do not
    // count.
    return isFreeOf({.layers = DEFAULT_LAYER}) && isFreeOf({_obstacleLayers, Triggers::Ignore});
}

void CarDoor::SetInstalledState() {
    InstalledDetail::SetInstalledState();
    ApplyOpenStateInstant(_isOpenedWhenInstalled);
}

void CarDoor::SetUninstalledState() {
    InstalledDetail::SetUninstalledState();
    ApplyOpenStateInstant(_isOpenedWhenUninstalled);
}

Routine CarDoor::Swing() {
    if (_target) {
        const Quat start = _target->LocalRotation();
        const Quat end = RestingRotation();
        for (float elapsed = 0; elapsed < _transitionSpeed;) {
            // Time stands still while the player is in the way, so the swing goes on later without
            // a jump. With a _transitionSpeed of 2 and 0.5 seconds elapsed, a quarter of the time
            // gives about 0.16 of the turn.
            if (!_carDoorPlayerDetector || !_carDoorPlayerDetector->IsPlayerDetected()) {
                elapsed += Time::Delta();
                _target->SetLocalRotation(Slerp(start, end, SmoothStep(0, 1, elapsed / _transitionSpeed)));
            }
            co_await NextFrame();
        }
        // Lands exactly on the end, also when _transitionSpeed is zero and the loop never runs.
        _target->SetLocalRotation(end);
    }
    if (_carDoorPlayerDetector)
        _carDoorPlayerDetector->Deactivate();
    // Reached even without a _target, but not by a swing that was stopped or by an instant change.
    AnimationCompleted();
}

void CarDoorPart::Interact() {
    _door->Interact();
    Interacted();
}

}  // namespace Tavrin::Car
