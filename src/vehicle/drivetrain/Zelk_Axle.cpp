/*
 * Feeds the wheels of one axle. A frame copies the car's inputs; a physics step eases the steering
 * angle, counters body roll, then hands over motor torque and brake torque in that order. Motor
 * torque comes in through ReceiveOutput, while steering and braking are worked out here from the
 * inputs. The flags for power, steering, brake and handbrake decide which of these reach the
 * wheels.
 */
#include "vehicle/drivetrain/Zelk_Axle.h"

#include "engine/physics/Rigidbody.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/drivetrain/Zelk_Axles.h"
#include "vehicle/drivetrain/Zelk_Gearbox.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float SteerRate = 150;  ///< degrees a second
constexpr float HandbrakeBite = 0.2f;

bool Touches(Zelk_WheelCollider& wheel) {
    return wheel.IsAttached() && wheel.WheelCollider()->IsGrounded();
}

bool HasMetGround(Zelk_WheelCollider& wheel) {
    return wheel.IsAttached() && wheel.wheelHit.collider && !IsZero(wheel.wheelHit.point);
}

/// 0 is fully compressed, 1 hangs free.
float TravelOf(Zelk_WheelCollider& wheel) {
    const WheelCollider& collider = *wheel.WheelCollider();
    // The early return also keeps a zero suspension length out of the division. Otherwise a
    // contact 0.4 below the wheel, with radius 0.3 and suspension 0.2, gives (0.4 - 0.3) / 0.2 =
    // 0.5.
    if (!wheel.isGrounded || collider.suspensionDistance <= 0)
        return 1;
    return (-wheel.Owner().PointToLocal(wheel.wheelHit.point).y - collider.radius) / collider.suspensionDistance;
}

void Lift(Rigidbody& body, const Zelk_WheelCollider& wheel, float force) {
    if (wheel.isGrounded)
        body.AddForceAtPosition(wheel.Owner().Up() * force, wheel.Owner().Position());
}

}  // namespace

bool Zelk_Axle::TakeSlot(Zelk_CarController& car) {
    if (!car.AxleManager())
        return false;
    Zelk_AxleList& axles = car.AxleManager()->Axles();
    // Axles() fills an empty list from the children, so this axle may already be in it and must
    // not be added twice.
    if (std::ranges::find(axles, this, &Ref<Zelk_Axle>::Get) == axles.end())
        axles.emplace_back(this);
    return true;
}

void Zelk_Axle::Reload() {
    throttleInput = brakeInput = steerInput = handbrakeInput = steerAngle = 0;
    tractionHelpedSidewaysStiffness = 1;
    producedMotorTorqueNM_Left = producedMotorTorqueNM_Right = 0;
    producedBrakeTorqueNM = producedHandbrakeTorqueNM = 0;
}

Zelk_Axle::WheelRange Zelk_Axle::Wheels() const {
    WheelRange range;
    for (Zelk_WheelCollider* wheel : {leftWheelCollider.Get(), rightWheelCollider.Get()}) {
        if (wheel)
            range.wheels[range.count++] = wheel;
    }
    return range;
}

void Zelk_Axle::ReceiveOutput(float left, float right) {
    producedMotorTorqueNM_Left = left;
    producedMotorTorqueNM_Right = right;
}

void Zelk_Axle::OnFrame() {
    const Zelk_CarController& car = Car();
    throttleInput = car.throttleInput_P;
    steerInput = car.steerInput_P;
    brakeInput = car.brakeInput_P;
    handbrakeInput = car.handbrakeInput_P;
    if (HasBothWheels())
        isGrounded = Touches(*leftWheelCollider) || Touches(*rightWheelCollider);
}

void Zelk_Axle::OnPhysicsStep() {
    // At steerSpeed 1 and a step of 0.02 s the angle moves by up to 3 degrees, so going from
    // straight to 40 takes 14 steps.
    steerAngle = MoveTowards(steerAngle, steerInput * maxSteerAngle, Time::Delta() * steerSpeed * SteerRate);
    for (Zelk_WheelCollider* wheel : Wheels()) {
        wheel->connectedAxle = this;
        if (isSteer)
            wheel->ApplySteering(steerMultiplier * steerAngle);
    }
    ResistRoll();
    Drive();
    Brake();
}

void Zelk_Axle::ResistRoll() {
    Rigidbody* body = Car().Rigid();
    if (!body || !HasBothWheels() || !HasMetGround(*leftWheelCollider) || !HasMetGround(*rightWheelCollider))
        return;
    // With travel 0.2 on the left and 0.8 on the right the force is -0.6 * 500 = -300: the
    // compressed left side is pushed up by 300 and the right side down by 300.
    const float force = (TravelOf(*leftWheelCollider) - TravelOf(*rightWheelCollider)) * antirollForce;
    Lift(*body, *leftWheelCollider, -force);
    Lift(*body, *rightWheelCollider, force);
}

void Zelk_Axle::Drive() {
    // Scales the stored torque in place, so ReceiveOutput has to bring a fresh value before each
    // step.
    producedMotorTorqueNM_Left *= powerMultiplier;
    producedMotorTorqueNM_Right *= powerMultiplier;
    if (isPower && leftWheelCollider)
        leftWheelCollider->AddMotorTorque(producedMotorTorqueNM_Left);
    if (isPower && rightWheelCollider)
        rightWheelCollider->AddMotorTorque(producedMotorTorqueNM_Right);
}

void Zelk_Axle::Brake() {
    const bool parked = Car().Gearbox() && Car().Gearbox()->IsParked();
    const bool handbraking = isHandbrake && handbrakeInput >= HandbrakeBite;
    // On a braked axle, parking brings the full torque whatever the pedal says: 5000 gives 2500 a
    // wheel, while a half-pressed pedal at multiplier 1 gives 1250.
    producedBrakeTorqueNM = maxBrakeTorque * (parked && isBrake ? 1 : brakeInput * brakeMultiplier);
    producedHandbrakeTorqueNM = maxBrakeTorque * (parked && handbraking ? 1 : handbrakeInput * handbrakeMultiplier);
    for (Zelk_WheelCollider* wheel : Wheels()) {
        if (isBrake)
            wheel->AddBrakeTorque(producedBrakeTorqueNM / 2);
        if (handbraking)
            wheel->AddHandbrakeTorque(producedHandbrakeTorqueNM / 2);
    }
}
