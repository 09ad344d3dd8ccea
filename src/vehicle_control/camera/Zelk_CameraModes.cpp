// How the rig moves in each mode, after all frame steps.

#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"
#include "vehicle/trailer/Zelk_TrailerController.h"
#include "vehicle_control/camera/Zelk_Camera.h"
#include "vehicle_control/camera/Zelk_CinematicCamera.h"
#include "vehicle_control/camera/Zelk_FixedCamera.h"

#include <algorithm>

using namespace engine;

// Moves the rig for one late frame. A branch that writes cameraMode leaves the reseating to
// OnLateFrame, which notices the change right after this call.
void Zelk_Camera::Follow() {
    switch (cameraMode) {
    case CameraMode::TPS:
        return FollowBehind();
    case CameraMode::FPS:
        if (!useOrbitInHoodCameraMode)
            return Owner().SetRotation(GetPlayerRotation());
        UpdateOrbit();
        // Only the rotation is set, since the position comes from the hood mount that the rig
        // hangs on. The orbit is relative to the vehicle, so the view turns with it.
        return Owner().SetRotation(GetPlayerRotation() * Euler(orbitY_Smoothed, orbitX_Smoothed, 0));
    case CameraMode::WHEEL:
        if (IsOccluded())
            cameraMode = CameraMode::TPS;
        return;
    case CameraMode::FIXED:
        return FollowFromPost();
    case CameraMode::CINEMATIC:
        return FollowFromAhead();
    case CameraMode::TOP:
        return FollowFromAbove();
    case CameraMode::TRUCKTRAILER:
        return FollowTruckAndTrailer();
    }
}

bool Zelk_Camera::IsOccluded() const {
    return useOcclusion && !IsZero(OccludeRay());
}
bool Zelk_Camera::IsFalling() const {
    // Nothing counts as falling in the first second, which leaves a newly placed vehicle time to
    // settle on its wheels.
    return TPSFreeFall && Time::Now() >= 1 && !Vehicle().IsGrounded();
}
Vec3 Zelk_Camera::LocalVelocity() const {
    return Vehicle().Owner().DirectionToLocal(Vehicle().Rigid()->Velocity());
}

void Zelk_Camera::FollowBehind() {
    if (useOrbitInTPSCameraMode)
        UpdateOrbit();
    const Zelk_TrailerController* trailer = Vehicle().ConnectedTrailer();
    // Only the mode is switched in this frame. The reset that follows fits the distance to truck
    // and trailer.
    if (trailer && trailer->Owner().ActiveInHierarchy())
        cameraMode = CameraMode::TRUCKTRAILER;
    else if (tPSMode == TPSMode::TPS2)
        FollowByTurning(BlendedWithDrift(FacingDirection()), GetPlayerPosition());
    else
        FollowBySmoothing();
}

void Zelk_Camera::FollowTruckAndTrailer() {
    if (useOrbitInTPSCameraMode)
        UpdateOrbit();
    if (Zelk_TrailerController* trailer = Vehicle().ConnectedTrailer())
        return FollowByTurning(FacingDirection(), (Vehicle().Owner().Position() + trailer->CenterPosition()) / 2.f);
    // Without a trailer the vehicle is targeted afresh, which eases the distance back to its own
    // size if TPSAutoFocus is on.
    SetTarget(&Vehicle());
    cameraMode = CameraMode::TPS;
}

// The first variant: each angle is smoothed by itself.
void Zelk_Camera::FollowBySmoothing() {
    Owner().SetRotation(TPSLastRotation);
    const Vec3 angles = SmoothedAngles();
    // Angles that are not finite are dropped here. Once in TPSLastRotation they would feed into
    // every later frame.
    if (!IsFinite(angles))
        return;
    const float sideways = Clamp(LocalVelocity().x, -1, 1);
    TPSTiltAngle = TPSTiltMultiplier * TPSTiltMaximum * (sideways * Abs(sideways) / 250);
    PlaceRig(GetPlayerPosition() + GetPlayerRotation() * TPSOffset, Euler(angles), 500);
    WidenWithSpeed(360);
}

Vec3 Zelk_Camera::SmoothedAngles() {
    const Vec3 rig = EulerAngles(TPSLastRotation);
    const Vec3 vehicle = EulerAngles(GetPlayerRotation());
    const bool facesForward = !lookBackNow && (!TPSAutoReverse || Vehicle().direction == 1);
    // This is a smoothing time, so more damping means a quicker turn: 0.5 gives 0.5 seconds.
    // Looking back gives 0, with no delay, and falling gives 11, which almost holds the view.
    const float time = 1 - (IsFalling() ? -10 : lookBackNow ? 1 : TPSRotationDamping);
    const float delta = Time::Delta();

    Vec3 angles;
    if (TPSLockX)
        angles.x = SmoothDampAngle(rig.x, facesForward ? vehicle.x : -vehicle.x, xVelocity, time, delta);
    // An orbit pitch replaces the followed one, even when TPSLockX is off.
    if (useOrbitInTPSCameraMode && orbitY != 0)
        angles.x = orbitY_Smoothed;
    if (useOrbitInTPSCameraMode && orbitX != 0)
        angles.y = SmoothDampAngle(rig.y, (TPSLockY ? vehicle.y : 0) + orbitX_Smoothed, yVelocity, 0.025f, delta);
    else if (TPSLockY)
        angles.y = SmoothDampAngle(rig.y, vehicle.y + (facesForward ? 0 : 180), yVelocity, time, delta);
    if (TPSLockZ)
        angles.z = SmoothDampAngle(rig.z, vehicle.z, zVelocity, time, delta);
    return angles;
}

// The second variant: the rig as a whole turns towards where it should look.
void Zelk_Camera::FollowByTurning(Vec3 look, Vec3 center) {
    const float delta = Time::Delta();
    // The offset fades out in the air twice as fast as it comes back on the ground.
    _TPSOffset = IsFalling() ? Lerp(_TPSOffset, Vec3(), 10 * delta) : Lerp(_TPSOffset, TPSOffset, 5 * delta);
    // With the default tilt settings, a sideways speed of 10 or more gives 15 * 10 * 0.04 = 6
    // degrees.
    TPSTiltAngle = TPSTiltMultiplier * TPSTiltMaximum * (Clamp(LocalVelocity().x, -10, 10) * 0.04f);
    PlaceRig(center + GetPlayerRotation() * _TPSOffset, WithOrbit(TurnedTowards(look)), 300);
    WidenWithSpeed(260);
}

Vec3 Zelk_Camera::FacingDirection() const {
    // The two signs cancel out: looking back while reversing shows the view ahead of the vehicle.
    const int direction = (TPSAutoReverse ? Vehicle().direction : 1) * (lookBackNow ? -1 : 1);
    return Vehicle().Owner().Forward() * static_cast<float>(direction);
}

Vec3 Zelk_Camera::BlendedWithDrift(Vec3 look) const {
    const bool drifts =
        std::ranges::any_of(Vehicle().AllWheelColliders(), [](const auto& wheel) { return wheel && wheel->driftMode; });
    if (!drifts)
        return look;
    const Vec3 travel = Vehicle().Owner().DirectionToWorld(Flat(LocalVelocity()));
    // One drifting wheel is enough to get here. The travel vector keeps its length, so at 50 km/h,
    // about 13.9 m/s, it adds roughly 6.9 against a facing direction of length 1 and soon decides
    // the view. The sum need not be normalized, as only its direction is used.
    return look + travel * Clamp01(Vehicle().absoluteSpeed() / 100);
}

Quat Zelk_Camera::TurnedTowards(Vec3 look) const {
    const Vec3 rig = EulerAngles(TPSLastRotation);
    const Vec3 wanted = EulerAngles(LookRotation(look));
    // An unlocked pitch or yaw keeps the rig's last angle, while an unlocked roll is levelled to
    // zero.
    const Quat target = Euler(TPSLockX ? wanted.x : rig.x, TPSLockY ? wanted.y : rig.y,
                              TPSLockZ ? EulerAngles(GetPlayerRotation()).z : 0);
    // A share of 0 makes the Slerp return the last rotation, which holds the view during a fall.
    // Otherwise the default damping of 0.5 covers about 4 percent of the turn per frame at 60
    // frames a second.
    const float damping = IsFalling() ? 0 : TPSRotationDamping * 0.5f;
    return Slerp(TPSLastRotation, target, damping * 10 * Time::Delta());
}

Quat Zelk_Camera::WithOrbit(Quat rotation) const {
    if (!useOrbitInTPSCameraMode || (orbitX == 0 && orbitY == 0))
        return rotation;
    const Vec3 angles = EulerAngles(rotation);
    // Each axis is orbited by itself, and one that is zero keeps following the vehicle. PlaceRig
    // backs off along the result, so the orbit carries the rig around the target instead of only
    // turning its view.
    return Euler(orbitY != 0 ? orbitY_Smoothed : angles.x, orbitX != 0 ? orbitX_Smoothed : angles.y, 0);
}

// Backs the rig away from `target`, and then adds sway, pitch, tilt and shake.
void Zelk_Camera::PlaceRig(Vec3 target, Quat rotation, float swayPitch) {
    Vec3 position = target - rotation * Axis::Forward * TPSDistance + Axis::Up * TPSHeight;
    float pitch = TPSPitch;
    if (TPSDynamic && TPSAccelerationPoint) {
        // With a physics step of 0.02 seconds the factor of 50 below restores the full offset. A
        // point 0.1 behind the vehicle then moves the rig back by 0.1 and, with a swayPitch of
        // 300, changes the pitch by -0.6 degrees.
        const Vec3 sway = (TPSAccelerationPoint->Position() - GetPlayerPosition()) * Time::PhysicsStep();
        position += sway * 50.f;
        pitch += Vehicle().Owner().DirectionToLocal(sway).z * swayPitch;
    }
    Owner().SetPose(position, rotation * Euler(pitch, 0, TPSYaw + TPSTiltAngle));
    TPSLastRotation = rotation;

    // OccludeRay casts towards the rig's present position, so the rig must already stand at its
    // unblocked place.
    if (useOcclusion)
        occluded = OccludeRay();
    if (!IsZero(occluded))
        Owner().SetPosition(occluded);
    // Shaking comes last, or the occluded position would overwrite it.
    if (TPSShake)
        Shake();
}

void Zelk_Camera::Shake() {
    // A standing vehicle gives no shake, and the strength stops growing at 260 km/h. The noise is
    // read at different coordinates for each axis, so that they do not move in step.
    const float strength = Clamp01(Vehicle().absoluteSpeed() / 260) * 0.1f;
    const float time = 3 * Time::Now();
    const Vec3 offset = Vec3(Noise(time, 0) - 0.5f, Noise(0, time) - 0.5f, 0) * strength;
    Owner().SetPosition(Owner().Position() + Owner().DirectionToWorld(offset));
    Owner().Rotate({0, 0, strength * (Noise(time, time) - 0.5f) * 4});
}

void Zelk_Camera::WidenWithSpeed(float fullSpeed) {
    // Only the goal is set, and OnFrame eases the camera towards it. With the default limits, half
    // of fullSpeed gives 50 degrees.
    targetFieldOfView = Lerp(TPSMinimumFOV, TPSMaximumFOV, Vehicle().absoluteSpeed() / fullSpeed);
}

void Zelk_Camera::FollowFromPost() {
    Object& post = FixedCamera().Owner();
    post.SetParent(nullptr);
    // The post is moved rather than the rig, which is its child and comes along.
    if (const Vec3 clear = useOcclusion ? OccludeRay() : Vec3(); !IsZero(clear))
        post.SetPosition(clear);
}

void Zelk_Camera::FollowFromAhead() {
    CinematicCamera().Owner().SetParent(nullptr);
    targetFieldOfView = CinematicCamera().targetFOV;
    // The rig rides on the cinematic pivot, so beyond the field of view only a blocked sight needs
    // handling.
    if (IsOccluded())
        cameraMode = CameraMode::TPS;
}

void Zelk_Camera::FollowFromAbove() {
    const float delta = Time::Delta();
    const float pace = Clamp01(Vehicle().absoluteSpeed() / 100);
    topCameraDistanceOffset = maximumZDistanceOffset * pace;
    // One value serves both projections: the orthographic size here and the field of view in
    // OnFrame. At 50 km/h the defaults give a size of 15 and a look-ahead of 5.
    targetFieldOfView = Lerp(minimumOrtSize, maximumOrtSize, pace);
    actualCamera->orthographic = useOrthoForTopCamera;
    actualCamera->orthographicSize = Lerp(actualCamera->orthographicSize, targetFieldOfView, 3 * delta);

    targetPosition = GetPlayerPosition() + GetPlayerRotation() * Axis::Forward * topCameraDistanceOffset;
    Owner().SetPose(Lerp(Owner().Position(), targetPosition, 15 * delta),
                    Slerp(Owner().Rotation(), Euler(topCameraAngle), 15 * delta));
    // The rig itself stands at the point looked at. Pulling the pivot back along the tilted axis
    // lifts the camera above it, and ResetCamera takes this back on a change of mode.
    pivot->SetLocalPosition({0, 0, -topCameraDistance});
}
