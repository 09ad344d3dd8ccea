#pragma once

#include "vehicle/core/Zelk_Component.h"
#include "vehicle/drivetrain/Zelk_Output.h"

/// Multiplies the gearbox's torque by the final drive, and shares it between the two wheels of one axle.
class Zelk_Differential : public Zelk_Component {
public:
    static constexpr int ExecutionOrder = Zelk_Order::Differential;

    enum class DifferentialType { Open, Limited, FullLocked, Direct };

    DifferentialType differentialType = DifferentialType::Limited;
    float limitedSlipRatio = 80;    ///< the percentage of an open one's correction that a limited one drops
    float finalDriveRatio = 3.73f;  ///< the engine rewrites it from its top speed figure
    engine::Ref<Zelk_Axle> connectedAxle;
    FIELDS(Zelk_Differential, differentialType, limitedSlipRatio, finalDriveRatio, connectedAxle)

    // Running state, which the other parts read.
    bool overrideDifferential = false;
    float receivedTorqueAsNM = 0;
    float producedTorqueAsNM = 0;
    float leftWheelRPM = 0;
    float rightWheelRPM = 0;
    float wheelSlipRatio = 0;       ///< how unevenly the wheels turn, 0..1
    float leftWheelSlipRatio = 0;   ///< the share of the torque taken from the left wheel's half
    float rightWheelSlipRatio = 0;  ///< likewise
    float outputLeft = 0;           ///< N m
    float outputRight = 0;          ///< N m

    void ReceiveOutput(const Zelk_Output& received) { receivedTorqueAsNM = received.NM; }
    /// Sends these torques once, and freezes the shares.
    void OverrideDifferential(float targetOutputLeft, float targetOutputRight);
    void DisableOverride() { overrideDifferential = false; }
    /// Sets the shares from the wheels' speeds, in rpm.
    void ShareBySpeeds(float left, float right);
    void Reload() override;

private:
    bool TakeSlot(Zelk_CarController& car) override;
    void OnPhysicsStep() override;

    float Openness() const;
    void Send(float left, float right);
};
