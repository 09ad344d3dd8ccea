/*
 * Shares torque by wheel speed: each physics step turns the two wheels' rpm into opposite shares,
 * applies them to the received torque, and hands the result to the axle. ReceiveOutput only stores
 * the torque, so a step works with whatever arrived last. An override leaves the shares as they
 * stand while the sending goes on.
 */
#include "vehicle/drivetrain/Zelk_Differential.h"

#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/drivetrain/Zelk_Axle.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"

using namespace engine;

namespace {

float SpeedOf(Zelk_WheelCollider* wheel) {
    return wheel && wheel->IsActiveAndEnabled() && wheel->WheelCollider() ? Abs(wheel->WheelCollider()->Rpm()) : 0;
}

}  // namespace

bool Zelk_Differential::TakeSlot(Zelk_CarController& car) {
    car.UpdateDifferentials();
    return true;
}

void Zelk_Differential::Reload() {
    receivedTorqueAsNM = producedTorqueAsNM = outputLeft = outputRight = 0;
    leftWheelRPM = rightWheelRPM = 0;
    wheelSlipRatio = leftWheelSlipRatio = rightWheelSlipRatio = 0;
}

void Zelk_Differential::OverrideDifferential(float targetOutputLeft, float targetOutputRight) {
    overrideDifferential = true;
    Send(targetOutputLeft, targetOutputRight);
}

void Zelk_Differential::OnPhysicsStep() {
    if (!connectedAxle)
        return;
    if (!overrideDifferential)
        ShareBySpeeds(SpeedOf(connectedAxle->leftWheelCollider), SpeedOf(connectedAxle->rightWheelCollider));
    const float torque = receivedTorqueAsNM * finalDriveRatio;
    Send((0.5f - leftWheelSlipRatio) * torque, (0.5f - rightWheelSlipRatio) * torque);
}

void Zelk_Differential::ShareBySpeeds(float left, float right) {
    leftWheelRPM = left;
    rightWheelRPM = right;
    // Two standing wheels would divide by zero, so they count as turning evenly.
    wheelSlipRatio = left + right > 0 ? Clamp01(Abs(left - right) / (left + right)) : 0;
    // The faster wheel gives torque up. At 300 and 100 rpm the slip is 0.5; a limited one at 80
    // percent lets a fifth through, so the shares are 0.1 and -0.1, and the wheels get 0.4 and 0.6
    // of the torque.
    leftWheelSlipRatio = Sign(left - right) * wheelSlipRatio * Openness();
    rightWheelSlipRatio = -leftWheelSlipRatio;
}

/// How much of the difference in speed moves torque to the slower wheel.
float Zelk_Differential::Openness() const {
    switch (differentialType) {
    case DifferentialType::Open:
        return 1;
    case DifferentialType::Limited:
        return 1 - limitedSlipRatio / 100;
    default:
        return 0;
    }
}

void Zelk_Differential::Send(float left, float right) {
    outputLeft = left;
    outputRight = right;
    producedTorqueAsNM = left + right;
    if (connectedAxle) {
        connectedAxle->isPower = true;
        connectedAxle->ReceiveOutput(left, right);
    }
}
