#pragma once

#include "workshop/assembly/InstalledDetail.h"
#include "workshop/player/IInteractiveObject.h"

namespace engine {
class SphereCollider;
}

namespace Tavrin::Car {

class CarDoorPlayerDetector;

/// The slot of a door or a lid. It swings open and shut, and waits while the player stands in its way.
class CarDoor : public InstalledDetail, public IInteractiveObject {
public:
    engine::Vec3 _closedAngle;            ///< local Euler degrees of the moving part
    engine::Vec3 _openedAngle;            ///< likewise
    float _transitionSpeed = 1;           ///< seconds for a swing
    engine::Ref<engine::Object> _target;  ///< the moving part
    bool _isOpenedWhenUninstalled = true;
    bool _isOpenedWhenInstalled = true;
    engine::Ref<CarDoorPlayerDetector> _carDoorPlayerDetector;
    engine::Ref<engine::SphereCollider> _openedDoorCollider;  ///< the room that the open door needs
    engine::LayerMask _obstacleLayers;  ///< whose solids also block it, besides all on the default layer
    FIELDS(CarDoor, _closedAngle, _openedAngle, _transitionSpeed, _target, _isOpenedWhenUninstalled,
           _isOpenedWhenInstalled, _carDoorPlayerDetector, _openedDoorCollider, _obstacleLayers)

    engine::Event<> AnimationCompleted;

    /// Changes as the swing begins.
    bool IsOpen() const { return _isOpen; }
    void Interact() override;
    /// Without a swing. It also raises Interacted.
    void ApplyOpenStateInstant(bool isOpen);
    /// Nothing stands where the open door would be.
    bool IsAvailableForOpening() const;

    void SetInstalledState() override;
    void SetUninstalledState() override;
    void ResetState() override { SetUninstalledState(); }

private:
    static constexpr engine::LayerMask DEFAULT_LAYER = engine::LayerMask::Of(engine::Layers::Default);

    engine::Quat RestingRotation() const { return engine::Euler(_isOpen ? _openedAngle : _closedAngle); }
    engine::Routine Swing();

    bool _isOpen = false;
    engine::RoutineHandle _rotationRoutine;
};

/// The slot of something that belongs to a door. Using it swings that door.
class CarDoorPart : public InstalledDetail, public IInteractiveObject {
public:
    engine::Ref<CarDoor> _door;
    FIELDS(CarDoorPart, _door)

    void Interact() override;
};

}  // namespace Tavrin::Car
