/*
 * Works on the car's body in every physics step: damping is set first, then air resistance acts,
 * and down force and rolling resistance follow only while the car is on the ground. The child
 * object that marks the centre of mass is shared: the body takes its centre from it, and air
 * resistance pushes at it. A car without a body is left alone.
 */
#include "vehicle/aids/Zelk_AeroDynamics.h"

#include "engine/physics/Rigidbody.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_GetBounds.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"

using namespace engine;

namespace {

constexpr const char* MarkerName = "COM";
constexpr float MarkerHeightShare = 0.3f;
constexpr float MarkerWithoutBody = -0.25f;  ///< y
constexpr float RollingForce = 50;           ///< newtons for each unit of `wheelResistance`
constexpr float StuckBelowSpeed = 8;         ///< km/h
constexpr float RolledOver = 60;             ///< degrees
constexpr float ResetLift = 3;               ///< metres

}  // namespace

bool Zelk_AeroDynamics::TakeSlot(Zelk_CarController& car) {
    car.SetAeroDynamics(this);
    return true;
}

Object& Zelk_AeroDynamics::COM() {
    if (!com)
        com = Owner().FindChild(MarkerName);
    if (!com) {
        // `com` must be set before the call below, because RecalculateCOM() comes back through
        // COM(); finding the marker set ends the recursion.
        com = Owner().AddChild(MarkerName);
        RecalculateCOM();
    }
    return *com;
}

void Zelk_AeroDynamics::RecalculateCOM() {
    float height = MarkerWithoutBody;
    // Goes 20% of the height down from the middle, which is 30% up from the bottom. With the
    // middle at 0.8 and a height of 1.5, the marker lands at 0.5.
    if (const std::optional<Bounds> drawn = Zelk_GetBounds::Find(Car().Owner()))
        height = Owner().PointToLocal(drawn->Center()).y + (MarkerHeightShare - 0.5f) * drawn->Size().y;
    COM().SetLocalPosition({0, height, 0});
}

void Zelk_AeroDynamics::ApplyCenterOfMass() {
    if (Rigidbody* body = Car().Rigid())
        body->SetCenterOfMass(Owner().PointToLocal(COM().Position()));
}

void Zelk_AeroDynamics::OnPhysicsStep() {
    if (!Car().Rigid())
        return;
    if (dynamicCOM)
        ApplyCenterOfMass();
    UpdateDamping();

    const float forwardSpeed = Owner().DirectionToLocal(Car().Rigid()->Velocity()).z;
    ResistAir(forwardSpeed);
    if (Car().IsGrounded()) {
        PressDown(forwardSpeed);
        ResistRolling(forwardSpeed);
    }
    if (autoReset)
        CheckUpsideDown();
}

void Zelk_AeroDynamics::UpdateDamping() {
    Rigidbody& body = *Car().Rigid();
    // Read once, before the first scaling below. A later reading would take an already reduced
    // damping for the body's own.
    if (defaultDrag < 0)
        defaultDrag = body.linearDamping;
    if (ignoreRigidbodyDragOnAccelerate)
        body.linearDamping = defaultDrag * (1 - Car().throttleInput_V);
}

void Zelk_AeroDynamics::PressDown(float forwardSpeed) {
    const auto& wheels = Car().AllWheelColliders();
    const float force = forwardSpeed * forwardSpeed * downForce * 0.15f;
    for (const Zelk_WheelCollider* wheel : wheels) {
        // A missing wheel still counts in the divisor, so its share is lost and not moved to the
        // others. At 20 m/s with a `downForce` of 10 the total is 600, or 150 for each of four
        // wheels.
        if (wheel)
            Car().Rigid()->AddForceAtPosition(-Owner().Up() * (force / wheels.size()), wheel->Owner().Position());
    }
}

void Zelk_AeroDynamics::ResistAir(float forwardSpeed) {
    Rigidbody& body = *Car().Rigid();
    const float speed = Abs(forwardSpeed);
    // The factor falls as speed rises: at 20 m/s it is about 0.384, which with an `airResistance`
    // of 10 gives about 77 N.
    const float force = Lerp(0.5f, 0.035f, speed / 80) * speed * airResistance;
    body.AddForceAtPosition(-Normalized(body.Velocity()) * force, COM().Position());
}

void Zelk_AeroDynamics::ResistRolling(float forwardSpeed) {
    const float force = wheelResistance * RollingForce * (1 - Car().throttleInput_V);
    Car().Rigid()->AddRelativeForce(Axis::Back * force * Sign(forwardSpeed));
}

void Zelk_AeroDynamics::CheckUpsideDown() {
    Zelk_CarController& car = Car();
    const Vec3 angles = car.Owner().WorldEuler();
    // A lean to the other side reads as an angle just under 360, so 350 is a lean of 10 degrees
    // and does not count; 60 to 300 does.
    const bool rolledOver = angles.z > RolledOver && angles.z < 360 - RolledOver;
    if (!rolledOver || car.absoluteSpeed() >= StuckBelowSpeed || car.Rigid()->IsKinematic())
        return;
    autoResetTimer += Time::Delta();
    if (autoResetTimer > autoResetTime) {
        // Keeps only the heading; pitch and roll go back to zero.
        car.Owner().SetPose(car.Owner().Position() + Axis::Up * ResetLift, Euler(0, angles.y, 0));
        autoResetTimer = 0;
    }
}
