/*
 * Keeps a rig on the player's vehicle and decides which mode it is in. SetTarget picks the vehicle
 * and ResetCamera seats the rig for the mode. After that OnFrame reads the orbit and eases the
 * field of view, OnPhysicsStep measures the acceleration, and OnLateFrame moves the rig through
 * Follow. A mode is changed just by writing cameraMode: OnLateFrame compares it with
 * lastCameraMode and reseats the rig when they differ.
 */
#include "vehicle_control/camera/Zelk_Camera.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/PointerEvent.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_Events.h"
#include "vehicle/core/Zelk_GetBounds.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle/trailer/Zelk_TrailerController.h"
#include "vehicle_control/camera/Zelk_CameraMounts.h"
#include "vehicle_control/camera/Zelk_CinematicCamera.h"
#include "vehicle_control/camera/Zelk_FixedCamera.h"
#include "vehicle_control/input/Zelk_InputManager.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int ModeCount = 7;
constexpr float AutoChangeSeconds = 10;
constexpr float OrbitHoldSeconds = 2;
constexpr float OrbitResetSpeed = 10;  ///< km/h
constexpr float OcclusionRadius = 0.2f;

// Searches the vehicle's children until a mount is found, then answers from the cache. The cache
// does not know which vehicle it belongs to, so a new vehicle needs a fresh CameraTarget, as
// SetTarget makes.
template <class Mount>
Mount* FindMount(const Zelk_CarController* vehicle, Ref<Mount>& cache) {
    if (vehicle && !cache)
        cache = vehicle->Owner().GetInChildren<Mount>();
    return vehicle ? cache.Get() : nullptr;
}

}  // namespace

Zelk_HoodCamera* Zelk_Camera::CameraTarget::HoodCamera() {
    return FindMount(playerVehicle, _hoodCamera);
}
Zelk_WheelCamera* Zelk_Camera::CameraTarget::WheelCamera() {
    return FindMount(playerVehicle, _wheelCamera);
}

Zelk_Camera* Zelk_Camera::Active() {
    return dynamic_cast<Zelk_Camera*>(Zelk_SceneManager::Instance().activePlayerCamera.Get());
}

Zelk_FixedCamera& Zelk_Camera::FixedCamera() {
    return Zelk_FixedCamera::Instance();
}
Zelk_CinematicCamera& Zelk_Camera::CinematicCamera() {
    return Zelk_CinematicCamera::Instance();
}

Vec3 Zelk_Camera::GetPlayerPosition() const {
    if (!cameraTarget.playerVehicle)
        return {};
    return calculateCenterPosition ? Vehicle().CenterPosition() : Vehicle().Owner().Position();
}

Quat Zelk_Camera::GetPlayerRotation() const {
    return cameraTarget.playerVehicle ? Vehicle().Owner().Rotation() : Quat();
}

bool Zelk_Camera::IsCameraActive() const {
    return actualCamera && actualCamera->IsActiveAndEnabled();
}

// The physics and late steps stop unless this holds, so the code they call can use Vehicle(),
// which dereferences the target without a test.
bool Zelk_Camera::IsFollowing() const {
    return IsCameraActive() && cameraTarget.playerVehicle && Vehicle().Owner().ActiveInHierarchy();
}

void Zelk_Camera::OnEnable() {
    Zelk_Events::Event_OnZelkCameraSpawned(*this);
    Zelk_InputManager::OnChangedCamera.Add(this, &Zelk_Camera::Zelk_InputManager_OnChangedCamera);
    Zelk_InputManager::OnLookBackCamera.Add(this, &Zelk_Camera::Zelk_InputManager_OnLookBackCamera);
    Zelk_InputManager::OnHoldOrbitCamera.Add(this, &Zelk_Camera::Zelk_InputManager_OnHoldOrbitCamera);
}

void Zelk_Camera::OnDisable() {
    Zelk_InputManager::OnChangedCamera.RemoveAll(this);
    Zelk_InputManager::OnLookBackCamera.RemoveAll(this);
    Zelk_InputManager::OnHoldOrbitCamera.RemoveAll(this);
    ReturnCamera();
}

void Zelk_Camera::OnDestroy() {
    if (TPSAccelerationPoint)
        TPSAccelerationPoint->Destroy();
}

bool Zelk_Camera::SetUpRig() {
    // Inactive cameras count too, since OnFrame switches the camera's object off while isRendering
    // is false.
    if (!actualCamera)
        actualCamera = Owner().GetInChildren<Camera>(Inactive::Include);
    if (!actualCamera)
        actualCamera = Camera::Main();
    if (!pivot) {
        Object* existing = Owner().FindChild("Pivot");
        pivot = existing ? *existing : Owner().AddChild("Pivot");
        pivot->SetLocalPose({}, {});
    }
    if (actualCamera && actualCamera->Owner().Parent() != pivot)
        BorrowCamera();
    return actualCamera;
}

void Zelk_Camera::BorrowCamera() {
    Object& camera = actualCamera->Owner();
    // Only a camera from outside the rig has its home recorded, and only the first time, so that a
    // later call cannot overwrite it with a place under the pivot.
    if (!_usingExternalActualCamera && !camera.IsWithin(Owner())) {
        _usingExternalActualCamera = true;
        _externalActualCameraOriginalParent = camera.Parent();
        _externalActualCameraOriginalLocalPosition = camera.LocalPosition();
        _externalActualCameraOriginalLocalRotation = camera.LocalRotation();
    }
    camera.SetParent(pivot);
}

void Zelk_Camera::ReturnCamera() {
    if (!_usingExternalActualCamera || !actualCamera)
        return;
    Object& camera = actualCamera->Owner();
    // The parent comes first because the saved pose is relative to it.
    camera.SetParent(_externalActualCameraOriginalParent);
    camera.SetLocalPose(_externalActualCameraOriginalLocalPosition, _externalActualCameraOriginalLocalRotation);
    // The object may have been switched off through isRendering, and its former owner expects to
    // get it back rendering.
    camera.SetActive(true);
}

void Zelk_Camera::SetTarget(Zelk_CarController* player) {
    if (!SetUpRig()) {
        return Log::Error("Zelk_Camera: Missing actualCamera or pivot. Please ensure this Zelk_Camera has a Camera in "
                          "its children, or a tagged MainCamera exists in the scene.");
    }
    // Clearing the whole target also drops the mounts cached from the previous vehicle.
    cameraTarget = {};
    cameraTarget.playerVehicle = player;
    if (TPSAutoFocus && player)
        StartRoutine(AutoFocus(2));
    ResetCamera();
    // The smoothing starts from the new vehicle's heading instead of swinging over from the old
    // one.
    TPSLastRotation = GetPlayerRotation();
}

void Zelk_Camera::RemoveTarget() {
    // In some modes the rig hangs on a mount inside the vehicle, so it is detached before the
    // vehicle is let go.
    Owner().SetParent(nullptr);
    cameraTarget.playerVehicle = nullptr;
}

bool Zelk_Camera::IsAvailable(CameraMode mode) {
    switch (mode) {
    case CameraMode::FPS:
        return useHoodCameraMode && cameraTarget.HoodCamera();
    case CameraMode::WHEEL:
        return useWheelCameraMode && cameraTarget.WheelCamera();
    case CameraMode::FIXED:
        return useFixedCameraMode;
    case CameraMode::CINEMATIC:
        return useCinematicCameraMode;
    case CameraMode::TOP:
        return useTopCameraMode;
    default:
        return true;
    }
}

void Zelk_Camera::ChangeCamera() {
    // The loop must end, because TPS and TRUCKTRAILER are always available. With neither mount
    // present, a step from 0 passes over 1 and 2 and stops at FIXED, if that is enabled.
    do {
        cameraSwitchCount = (cameraSwitchCount + 1) % ModeCount;
        cameraMode = static_cast<CameraMode>(cameraSwitchCount);
    } while (!IsAvailable(cameraMode));
}

void Zelk_Camera::ResetCamera() {
    if (!SetUpRig())
        return;
    // Tracking is switched off for every mode here, and SeatRig switches it on again for FIXED
    // alone.
    FixedCamera().canTrackNow = false;
    TPSTiltAngle = 0;
    actualCamera->Owner().SetLocalPose({}, {});
    pivot->SetLocalPose({}, {});
    orbitHolding = false;
    orbitX = TPSStartRotation.y;
    orbitY = TPSStartRotation.x;
    // The starting orbit is used up by the first reset, so later resets begin with no orbit.
    TPSStartRotation = {};
    actualCamera->orthographic = false;
    occluded = {};

    const bool lacksMount = (cameraMode == CameraMode::FPS && !cameraTarget.HoodCamera()) ||
                            (cameraMode == CameraMode::WHEEL && !cameraTarget.WheelCamera());
    // This has to come before SeatRig, which dereferences the mount of the FPS and WHEEL modes
    // without a test.
    if (lacksMount)
        cameraMode = CameraMode::TPS;
    SeatRig();
    actualCamera->fieldOfView = targetFieldOfView;
}

void Zelk_Camera::SeatRig() {
    switch (cameraMode) {
    case CameraMode::FPS:
        SeatOn(cameraTarget.HoodCamera()->Owner(), hoodCameraFOV);
        return cameraTarget.HoodCamera()->FixShake();
    case CameraMode::WHEEL:
        return SeatOn(cameraTarget.WheelCamera()->Owner(), wheelCameraFOV);
    case CameraMode::FIXED:
        FixedCamera().canTrackNow = true;
        return SeatOn(FixedCamera().Owner(), 60);
    case CameraMode::CINEMATIC:
        return SeatOn(CinematicCamera().Pivot(), 30);
    case CameraMode::TOP:
        Owner().SetParent(nullptr);
        targetFieldOfView = minimumOrtSize;
        targetPosition = GetPlayerPosition() + GetPlayerRotation() * Axis::Forward * topCameraDistanceOffset;
        return Owner().SetPosition(GetPlayerPosition());
    case CameraMode::TPS:
    case CameraMode::TRUCKTRAILER:
        Owner().SetParent(nullptr);
        targetFieldOfView = TPSMinimumFOV;
        if (cameraMode == CameraMode::TRUCKTRAILER && cameraTarget.playerVehicle)
            FocusOnTruckAndTrailer();
    }
}

void Zelk_Camera::SeatOn(Object& mount, float fieldOfView) {
    // As a child with a zero local pose the rig is carried along by the mount, so these modes need
    // little or no movement of their own in Follow.
    Owner().SetParent(&mount);
    Owner().SetLocalPose({}, {});
    targetFieldOfView = fieldOfView;
}

void Zelk_Camera::FocusOnTruckAndTrailer() {
    const Zelk_TrailerController* trailer = Vehicle().ConnectedTrailer();
    // A trailer with its own distance and height sets them at once. Another trailer is fitted
    // together with the truck over 3 seconds, whatever TPSAutoFocus says; that switch matters only
    // when there is no trailer.
    if (trailer && trailer->manualSetCameraDistanceAndHeight) {
        TPSDistance = trailer->TPSDistance;
        TPSHeight = trailer->TPSHeight;
    } else if (trailer) {
        StartRoutine(AutoFocus(Vehicle().Owner(), trailer->Owner(), 3));
    } else if (TPSAutoFocus) {
        StartRoutine(AutoFocus(Vehicle().Owner(), 2));
    }
}

Routine Zelk_Camera::AutoFocus(float duration) {
    return AutoFocus(Vehicle().Owner(), duration);
}

// The size is measured here, at the call, and only the number goes into the routine, which
// therefore holds no reference to the target over later frames.
Routine Zelk_Camera::AutoFocus(const Object& target, float duration) {
    return EaseFocus(Zelk_GetBounds::MaxBoundsExtent(target), duration);
}

Routine Zelk_Camera::AutoFocus(const Object& first, const Object& second, float duration) {
    return EaseFocus(Zelk_GetBounds::MaxBoundsExtent(first) + Zelk_GetBounds::MaxBoundsExtent(second), duration);
}

// An extent of 4 leads to a distance of 11 and a height of 2.6. The start values are taken from
// the current ones, so the view does not jump.
Routine Zelk_Camera::EaseFocus(float extent, float duration) {
    const float startDistance = TPSDistance;
    const float startHeight = TPSHeight;
    const auto focus = [&](float share) {
        TPSDistance = SmoothStep(startDistance, 2.75f * extent, share);
        TPSHeight = SmoothStep(startHeight, 0.65f * extent, share);
    };
    for (float elapsed = 0; elapsed < duration; co_await NextFrame()) {
        elapsed += Time::Delta();
        focus(elapsed / duration);
    }
    // Frame times rarely add up to the exact duration, so the goal is set once more. With a
    // duration of 0 the loop is skipped, nothing is divided by zero, and this line does all the
    // work.
    focus(1);
}

void Zelk_Camera::OnFrame() {
    if (!actualCamera && !SetUpRig())
        return;
    // This must precede the test below: an inactive camera ends the step there and could otherwise
    // never be switched on again.
    actualCamera->Owner().SetActive(isRendering);
    if (!IsCameraActive() || !cameraTarget.playerVehicle)
        return;
    ReadOrbitInput();
    // At 60 frames a second this closes a twelfth of the remaining gap in each frame.
    actualCamera->fieldOfView = Lerp(actualCamera->fieldOfView, targetFieldOfView, 5 * Time::Delta());
    UpdateSway();
}

void Zelk_Camera::UpdateSway() {
    if (!TPSDynamic) {
        acceleration_Smoothed = {};
        return;
    }
    if (!TPSAccelerationPoint)
        TPSAccelerationPoint = Object::Create("TPSAccelerationPoint");
    acceleration_Smoothed = SmoothDamp(acceleration_Smoothed, acceleration, accelerationVelocity, 0.3f, Time::Delta());
    const Quat rotation = GetPlayerRotation();
    // The point trails the vehicle when it speeds up and runs ahead when it brakes. PlaceRig reads
    // its distance from the vehicle as the sway.
    TPSAccelerationPoint->SetPose(GetPlayerPosition() - rotation * (acceleration_Smoothed * 2.f), rotation);
}

void Zelk_Camera::OnPhysicsStep() {
    if (!IsFollowing())
        return;
    const Vec3 velocity = LocalVelocity();
    // The exchange stores the new velocity and yields the previous one. The limit of 0.1 keeps a
    // crash or a teleport from throwing the view.
    const Vec3 change = ClampLength(velocity - std::exchange(lastVelocity, velocity), 0.1f);
    // Sway fades as speed rises: it is halved at 100 km/h and gone from 200 km/h on.
    const float slowness = 1 - Clamp01(Vehicle().absoluteSpeed() / 200);
    acceleration = Vec3(velocity.x * 0.04f, 0, change.z * 1.75f) * slowness;
}

void Zelk_Camera::OnLateFrame() {
    if (!IsFollowing() || Time::Scale() <= 0)
        return;
    // PlaceRig moves the rig to any occluded value that is not zero, so an old one must not
    // outlive the setting.
    if (!useOcclusion)
        occluded = {};
    Follow();
    // The comparison follows Follow because that call can change the mode itself, for example back
    // to TPS when the view is blocked.
    if (cameraMode != lastCameraMode)
        ResetCamera();
    // Stored after the reset, which may have fallen back to TPS, so that the fallback does not
    // cause a second reset.
    lastCameraMode = cameraMode;
    ChangeAutomatically();
}

void Zelk_Camera::ChangeAutomatically() {
    // Time counts only while the vehicle is followed and the game is not paused, and switching the
    // option off starts it again from zero.
    autoChangeCameraTimer = useAutoChangeCamera ? autoChangeCameraTimer + Time::Delta() : 0;
    if (autoChangeCameraTimer >= AutoChangeSeconds) {
        autoChangeCameraTimer = 0;
        ChangeCamera();
    }
}

void Zelk_Camera::ReadOrbitInput() {
    inputs = Zelk_InputManager::Instance().GetInputs();
    if (!useOrbitOnlyHolding) {
        orbitX += inputs->mouseInput.x;
        orbitY -= inputs->mouseInput.y;
    }
    SmoothOrbit();
}

void Zelk_Camera::OnDrag(const ui::PointerEvent& pointer) {
    if (!useOrbitOnlyHolding)
        return;
    // A drag of 50 at the default speed of 100 turns the orbit by 5 degrees.
    orbitX += pointer.delta.x * orbitXSpeed / 1000;
    orbitY -= pointer.delta.y * orbitYSpeed / 1000;
    SmoothOrbit();
    orbitResetTimer = OrbitHoldSeconds;
}

void Zelk_Camera::SmoothOrbit() {
    // The goal is clamped rather than the smoothed value, so the view eases up to the limit and a
    // long drag stores no excess to undo.
    orbitY = Clamp(orbitY, minOrbitY, maxOrbitY);
    orbitX_Smoothed = Lerp(orbitX_Smoothed, orbitX, orbitSmooth * Time::Delta());
    orbitY_Smoothed = Lerp(orbitY_Smoothed, orbitY, orbitSmooth * Time::Delta());
}

void Zelk_Camera::UpdateOrbit() {
    if (orbitX != oldOrbitX) {
        // An orbit from rest starts where the rig already looks, so that the view does not jump.
        const bool isBehind = cameraMode == CameraMode::TPS || cameraMode == CameraMode::TRUCKTRAILER;
        if (isBehind && oldOrbitX == 0)
            orbitX = orbitX_Smoothed = Owner().WorldEuler().y;
        oldOrbitX = orbitX;
        orbitResetTimer = OrbitHoldSeconds;
    }
    // The exchange compares the old pitch with the new one and stores the new one in the same
    // step.
    if (std::exchange(oldOrbitY, orbitY) != orbitY)
        orbitResetTimer = OrbitHoldSeconds;
    orbitResetTimer = Clamp(orbitResetTimer - Time::Delta(), 0, OrbitHoldSeconds);

    // Zero stands for no orbit, which hands the view back to the vehicle's heading. It takes 2
    // seconds without a change and at least 10 km/h, so a parked vehicle can be looked at for as
    // long as the player likes.
    if (orbitReset && Vehicle().absoluteSpeed() >= OrbitResetSpeed && orbitResetTimer <= 0)
        orbitX = orbitY = 0;
}

Vec3 Zelk_Camera::OccludeRay() const {
    const Vec3 origin = GetPlayerPosition();
    const Vec3 toRig = Owner().Position() - origin;
    // A rig on top of the vehicle gives the cast no direction.
    if (Length(toRig) < 0.01f)
        return {};

    // A name without a layer is -1, which counts as layer 31.
    LayerMask layers = occlusionLayerMask;
    if (const Zelk_Settings* settings = ZelkSettings())
        for (const std::string* name :
             {&settings->ZelkLayer, &settings->ZelkPropLayer, &settings->ZelkDetachablePartLayer})
            layers = layers & ~LayerMask::Of(Layers::Find(*name) & (Layers::Count - 1));

    std::vector<RaycastHit> hits =
        Physics::SphereCastAll({origin, toRig}, OcclusionRadius, Length(toRig), {layers, Triggers::Ignore});
    // The cast starts inside the vehicle, whose own colliders would otherwise count as obstacles.
    std::erase_if(hits, [&](const RaycastHit& hit) { return hit.collider->Owner().IsWithin(Vehicle().Owner()); });
    const auto nearest = std::ranges::min_element(hits, {}, &RaycastHit::distance);
    // The rig is set 0.2 off the surface along its normal, so that it does not stand in the wall.
    // With no hits left, min_element returns the end and the result is zero.
    return nearest == hits.end() ? Vec3() : nearest->point + nearest->normal * OcclusionRadius;
}
