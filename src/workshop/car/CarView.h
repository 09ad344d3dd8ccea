#pragma once

#include "engine/scene/Object.h"
#include "vehicle/core/Zelk_Fwd.h"

#include <memory>

class Zelk_Camera;

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace Tavrin::Car {

class CameraRotator;
class CarActivationTrigger;
class CarDataUpdater;
class CarDoor;
class InstalledDetail;
struct CarRotationConfig;

/// The game's side of the car body, beside the vehicle's controller. The car is either parked, when it settles, freezes
/// in place and can be worked on, or driven. It starts parked.
class CarView : public engine::Component {
public:
    std::string ID;
    engine::Ref<Zelk_CarController> Controller;  ///< found on the same object when not set
    engine::Ref<CarDoor> DriverDoor;
    engine::Ref<engine::Object> PlayerTransform;  ///< the player's parent while driving
    std::vector<engine::Ref<InstalledDetail>> Details;
    engine::Ref<CarActivationTrigger> ActivationTrigger;  ///< found below when not set
    engine::Ref<CarDataUpdater> DataUpdater;              ///< found on the same object when not set
    engine::Ref<CameraRotator> _fpsCamera;                ///< found below when not set
    engine::Ref<Zelk_Camera> _tpsCamera;                  ///< found below when not set
    engine::Ref<CarDoor> _driversDoor;                    ///< needs room to open before the driver can leave
    engine::Ref<engine::Rigidbody> _carRigidbody;
    float _disablePhysicsDuration = 1;                   ///< seconds that a parked body gets to settle
    engine::Ref<engine::Collider> _mainCarCollider;      ///< while driven
    engine::Ref<engine::Object> _compositeColliderRoot;  ///< while parked
    bool _disableZelkInputsWhenNotDriving = true;
    FIELDS(CarView, ID, Controller, DriverDoor, PlayerTransform, Details, ActivationTrigger, DataUpdater, _fpsCamera,
           _tpsCamera, _driversDoor, _carRigidbody, _disablePhysicsDuration, _mainCarCollider, _compositeColliderRoot,
           _disableZelkInputsWhenNotDriving)

    void Init(std::shared_ptr<const CarRotationConfig> fpsCameraConfig);
    /// The details' slots, without empty entries.
    std::vector<InstalledDetail*> Slots() const;
    bool IsDoorOpeningAvailable() const;

    void StartUse();
    void StopUse();
    void EnablePhysics();
    /// Lets the body move until it has been left alone for the settling time.
    void EnablePhysicsWithTimer();

    // At most one of the two cameras is on.
    void EnableCamera(bool isEnabled);
    void SwitchCamera();
    void ForceThirdPersonCamera() { EnableTpsCamera(); }
    /// Only the cabin camera listens.
    void RotateCamera(engine::Vec2 rotation);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void FindMissingReferences();
    void EnsureActivationTriggerLayer();
    void DriverDoorInteracted();
    void SetDriven(bool isDriven);
    void EnableDetailsCollisions(bool isEnabled);
    void SetZelkInputsEnabled(bool isEnabled);
    engine::Routine FreezeAfterSettling();

    engine::Object* DefaultCamera() const;
    bool IsFpsCameraChosen() const;
    void EnableFpsCamera();
    void EnableTpsCamera();
    void ShowThrough(engine::Object& camera);

    engine::RoutineHandle _disablePhysicsRoutine;
    engine::Ref<engine::Object> _activeCameraGo;
    std::vector<engine::Ref<Zelk_Input>> _zelkInputs;
};

}  // namespace Tavrin::Car
