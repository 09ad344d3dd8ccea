#pragma once

#include "vehicle/core/Zelk_ControlInterfaces.h"
#include "vehicle/core/Zelk_GenericComponent.h"
#include "vehicle/core/Zelk_Inputs.h"

namespace engine {
class Camera;
namespace ui {
struct PointerEvent;
}
}  // namespace engine

class Zelk_CinematicCamera;
class Zelk_FixedCamera;
class Zelk_HoodCamera;
class Zelk_WheelCamera;

/// Watches the player's vehicle in one of seven modes. Its own object is the rig; the camera that renders sits under
/// the rig's child "Pivot".
class Zelk_Camera : public Zelk_GenericComponent, public IZelk_Camera {
public:
    /// It announces itself before any vehicle does, or the first vehicle would find no camera to follow it.
    static constexpr int ExecutionOrder = Zelk_Order::Input;

    enum class CameraMode { TPS, FPS, WHEEL, FIXED, CINEMATIC, TOP, TRUCKTRAILER };
    enum class TPSMode { TPS1, TPS2 };

    /// The followed vehicle and its camera mounts.
    class CameraTarget {
    public:
        engine::Ref<Zelk_CarController> playerVehicle;
        FIELDS(CameraTarget, playerVehicle)

        Zelk_HoodCamera* HoodCamera();
        Zelk_WheelCamera* WheelCamera();

    private:
        engine::Ref<Zelk_HoodCamera> _hoodCamera;
        engine::Ref<Zelk_WheelCamera> _wheelCamera;
    };

    CameraTarget cameraTarget;
    bool isRendering = true;
    engine::Ref<engine::Camera> actualCamera;  ///< by default the rig's own, else the main camera is borrowed
    engine::Ref<engine::Object> pivot;
    bool calculateCenterPosition = true;  ///< follow the middle of the vehicle rather than its origin
    CameraMode cameraMode = CameraMode::TPS;
    TPSMode tPSMode = TPSMode::TPS2;

    // The modes that ChangeCamera steps through.
    bool useHoodCameraMode = true;
    bool useWheelCameraMode = true;
    bool useFixedCameraMode = true;
    bool useCinematicCameraMode = true;
    bool useTopCameraMode = false;
    bool useAutoChangeCamera = false;

    // Third person. Distances are metres, angles degrees.
    bool TPSLockX = true;     ///< follow the vehicle's pitch
    bool TPSLockY = true;     ///< its yaw
    bool TPSLockZ = false;    ///< its roll
    bool TPSFreeFall = true;  ///< hold the view while it is airborne
    bool TPSDynamic = false;  ///< sway with its acceleration
    bool TPSAutoFocus = true;
    bool TPSAutoReverse = true;
    bool TPSShake = true;
    float TPSDistance = 6.5f;
    float TPSHeight = 1.5f;
    float TPSRotationDamping = 0.5f;
    float TPSTiltMaximum = 15;
    float TPSTiltMultiplier = 1;
    float TPSYaw = 0;  ///< is added to the roll
    float TPSPitch = 7.5f;
    float TPSMinimumFOV = 40;
    float TPSMaximumFOV = 60;
    engine::Vec3 TPSOffset{0, 0, 0.2f};  ///< in the vehicle's axes
    engine::Vec3 TPSStartRotation;       ///< the first orbit

    float hoodCameraFOV = 60;
    float wheelCameraFOV = 60;

    // From above.
    bool useOrthoForTopCamera = false;
    engine::Vec3 topCameraAngle{45, 45, 0};
    float topCameraDistance = 100;
    float maximumZDistanceOffset = 10;  ///< the look-ahead at 100 km/h
    float minimumOrtSize = 10;
    float maximumOrtSize = 20;

    bool useOrbitInTPSCameraMode = true;
    bool useOrbitInHoodCameraMode = true;
    bool useOrbitOnlyHolding = true;  ///< orbit by screen drags, not by the look input
    bool orbitReset = true;           ///< swing back behind a moving vehicle
    float minOrbitY = -15;
    float maxOrbitY = 70;
    float orbitXSpeed = 100;
    float orbitYSpeed = 100;
    float orbitSmooth = 25;

    bool useOcclusion = true;
    engine::LayerMask occlusionLayerMask = engine::LayerMask::All();

    FIELDS(Zelk_Camera, cameraTarget, isRendering, actualCamera, pivot, calculateCenterPosition, cameraMode, tPSMode,
           useHoodCameraMode, useWheelCameraMode, useFixedCameraMode, useCinematicCameraMode, useTopCameraMode,
           useAutoChangeCamera, TPSLockX, TPSLockY, TPSLockZ, TPSFreeFall, TPSDynamic, TPSAutoFocus, TPSAutoReverse,
           TPSShake, TPSDistance, TPSHeight, TPSRotationDamping, TPSTiltMaximum, TPSTiltMultiplier, TPSYaw, TPSPitch,
           TPSMinimumFOV, TPSMaximumFOV, TPSOffset, TPSStartRotation, hoodCameraFOV, wheelCameraFOV,
           useOrthoForTopCamera, topCameraAngle, topCameraDistance, maximumZDistanceOffset, minimumOrtSize,
           maximumOrtSize, useOrbitInTPSCameraMode, useOrbitInHoodCameraMode, useOrbitOnlyHolding, orbitReset,
           minOrbitY, maxOrbitY, orbitXSpeed, orbitYSpeed, orbitSmooth, useOcclusion, occlusionLayerMask)

    float targetFieldOfView = 60;  ///< from above, the orthographic size
    bool orbitHolding = false;

    /// The scene manager's player camera, or none.
    static Zelk_Camera* Active();

    void SetTarget(Zelk_CarController* player) override;
    void RemoveTarget() override;
    /// Steps to the next mode that is available.
    void ChangeCamera() override;
    void ChangeCamera(CameraMode mode) { cameraMode = mode; }
    void ToggleCamera(bool state) { isRendering = state; }
    /// Seats the rig for the current mode.
    void ResetCamera();
    void OnDrag(const engine::ui::PointerEvent& pointer);
    bool IsCameraActive() const;

    engine::Vec3 GetPlayerPosition() const;
    engine::Quat GetPlayerRotation() const;
    /// Where the rig must stand to see past what hides the vehicle; zero when nothing does.
    engine::Vec3 OccludeRay() const;

    // Ease the distance and height to suit the size of the vehicle, of an object, or of two.
    engine::Routine AutoFocus(float duration);
    engine::Routine AutoFocus(const engine::Object& target, float duration);
    engine::Routine AutoFocus(const engine::Object& first, const engine::Object& second, float duration);

private:
    void OnCreate() override { SetUpRig(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override;

    void Zelk_InputManager_OnChangedCamera() { ChangeCamera(); }
    void Zelk_InputManager_OnLookBackCamera(bool state) { lookBackNow = state; }
    void Zelk_InputManager_OnHoldOrbitCamera(bool state) { orbitHolding = state; }

    static Zelk_FixedCamera& FixedCamera();
    static Zelk_CinematicCamera& CinematicCamera();
    Zelk_CarController& Vehicle() const { return *cameraTarget.playerVehicle; }
    bool IsFollowing() const;
    bool IsAvailable(CameraMode mode);

    /// False when there is no camera to render with.
    bool SetUpRig();
    void BorrowCamera();
    void ReturnCamera();
    void SeatRig();
    void SeatOn(engine::Object& mount, float fieldOfView);
    void FocusOnTruckAndTrailer();
    engine::Routine EaseFocus(float extent, float duration);

    void ReadOrbitInput();
    void SmoothOrbit();
    void UpdateOrbit();
    void UpdateSway();
    void ChangeAutomatically();

    // The modes, in Zelk_CameraModes.cpp.
    void Follow();
    void FollowBehind();
    void FollowBySmoothing();
    void FollowByTurning(engine::Vec3 look, engine::Vec3 center);
    void FollowTruckAndTrailer();
    void FollowFromPost();
    void FollowFromAhead();
    void FollowFromAbove();
    engine::Vec3 SmoothedAngles();
    engine::Quat TurnedTowards(engine::Vec3 look) const;
    engine::Quat WithOrbit(engine::Quat rotation) const;
    engine::Vec3 FacingDirection() const;
    engine::Vec3 BlendedWithDrift(engine::Vec3 look) const;
    engine::Vec3 LocalVelocity() const;
    bool IsFalling() const;
    bool IsOccluded() const;
    void PlaceRig(engine::Vec3 position, engine::Quat rotation, float swayPitch);
    void Shake();
    void WidenWithSpeed(float fullSpeed);

    std::shared_ptr<Zelk_Inputs> inputs;
    CameraMode lastCameraMode = CameraMode::TPS;
    int cameraSwitchCount = 0;
    float autoChangeCameraTimer = 0;
    bool lookBackNow = false;
    engine::Vec3 occluded;

    engine::Quat TPSLastRotation;  ///< without the frame's pitch, tilt and shake, so that they never add up
    engine::Vec3 _TPSOffset;
    float TPSTiltAngle = 0;
    float xVelocity = 0;
    float yVelocity = 0;
    float zVelocity = 0;
    float topCameraDistanceOffset = 0;
    engine::Vec3 targetPosition;

    engine::Ref<engine::Object> TPSAccelerationPoint;
    engine::Vec3 acceleration;
    engine::Vec3 acceleration_Smoothed;
    engine::Vec3 accelerationVelocity;
    engine::Vec3 lastVelocity;

    float orbitX = 0;
    float orbitY = 0;
    float orbitX_Smoothed = 0;
    float orbitY_Smoothed = 0;
    float oldOrbitX = 0;
    float oldOrbitY = 0;
    float orbitResetTimer = 0;

    // Where a borrowed camera came from. Without a parent its local pose is its world pose.
    bool _usingExternalActualCamera = false;
    engine::Ref<engine::Object> _externalActualCameraOriginalParent;
    engine::Vec3 _externalActualCameraOriginalLocalPosition;
    engine::Quat _externalActualCameraOriginalLocalRotation;
};
