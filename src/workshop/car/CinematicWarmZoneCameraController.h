#pragma once

#include "engine/scene/Object.h"

#include <optional>

namespace engine {
class Camera;
}

namespace Tavrin::Car {
class CarView;
class WarmZone;
}  // namespace Tavrin::Car

namespace Tavrin::Characters {
class PlayerView;
}

namespace Tavrin::Cameras {

/// Watches the car from a fixed mount while it is driven inside a warm zone. It also switches the car's camera off once
/// the player is back on foot, wherever that is.
class CinematicWarmZoneCameraController : public engine::Component {
public:
    static constexpr int ExecutionOrder = 1000;  ///< after everything else that moves a camera

    enum class Mode { OnFoot, DrivingThirdPerson, DrivingDirector };

    engine::Ref<Car::WarmZone> _warmZone;  ///< found on the same object or above when not set
    engine::Ref<engine::Object> _directorMount;
    bool _rotateToTarget = true;
    float _lookAtHeightOffset = 1;  ///< metres above the car's origin
    bool _forceThirdPersonWhenDrivingOutsideWarmZone = true;
    FIELDS(CinematicWarmZoneCameraController, _warmZone, _directorMount, _rotateToTarget, _lookAtHeightOffset,
           _forceThirdPersonWhenDrivingOutsideWarmZone)

private:
    /// A camera that has been taken off its rig, and how to put it back.
    struct MovedCamera {
        engine::Ref<engine::Object> object;
        engine::Ref<engine::Object> parent;
        engine::Pose localPose;
        engine::Vec3 localScale;
        std::vector<engine::Ref<engine::Component>> disabledScripts;
    };

    void OnCreate() override;
    void OnLateFrame() override;

    void FollowDrivenCar(Car::CarView& car);
    bool HasLeftZone(const Car::CarView& car) const;
    void EnterDirectorMode(Car::CarView& car);
    void EnterThirdPersonMode(Car::CarView& car);
    void EnterOnFootMode();
    bool IsPlayerCameraOn();

    void ParkMainCamera();
    bool HasMovedCameraBeenSwitchedOff() const;
    void HoldOnMount(const engine::Object& target) const;
    void RestoreMovedCamera();

    Mode _mode = Mode::OnFoot;
    engine::Ref<Car::CarView> _lastCarView;  ///< kept until its camera has been switched off
    engine::Ref<Characters::PlayerView> _playerView;
    std::optional<MovedCamera> _movedCamera;
};

}  // namespace Tavrin::Cameras
