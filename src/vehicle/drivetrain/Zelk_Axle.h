#pragma once

#include "vehicle/core/Zelk_Component.h"

/// A pair of wheels with an anti-roll bar. It hands them their drive, steering and brakes in each physics step.
class Zelk_Axle : public Zelk_Component {
public:
    static constexpr int ExecutionOrder = Zelk_Order::Axle;

    /// The wheels that an axle has, left first.
    struct WheelRange {
        std::array<Zelk_WheelCollider*, 2> wheels{};
        int count = 0;

        auto begin() const { return wheels.begin(); }
        auto end() const { return wheels.begin() + count; }
    };

    engine::Ref<engine::Object> leftWheelModel;
    engine::Ref<engine::Object> rightWheelModel;
    engine::Ref<Zelk_WheelCollider> leftWheelCollider;
    engine::Ref<Zelk_WheelCollider> rightWheelCollider;
    float antirollForce = 500;  ///< newtons for a whole travel's difference
    bool isPower = false;
    bool isSteer = false;
    bool isBrake = false;
    bool isHandbrake = false;
    float powerMultiplier = 1;
    float steerMultiplier = 1;  ///< negative for a rear axle that steers the other way
    float brakeMultiplier = 1;
    float handbrakeMultiplier = 1;
    float steerSpeed = 1;         ///< 1 is 150 degrees a second
    float maxBrakeTorque = 5000;  ///< N m, for both wheels together
    float maxSteerAngle = 40;     ///< degrees
    FIELDS(Zelk_Axle, leftWheelModel, rightWheelModel, leftWheelCollider, rightWheelCollider, antirollForce, isPower,
           isSteer, isBrake, isHandbrake, powerMultiplier, steerMultiplier, brakeMultiplier, handbrakeMultiplier,
           steerSpeed, maxBrakeTorque, maxSteerAngle)

    // Running state, which the other parts read.
    float throttleInput = 0;
    float brakeInput = 0;
    float steerInput = 0;
    float handbrakeInput = 0;
    float steerAngle = 0;  ///< degrees
    bool isGrounded = false;
    float tractionHelpedSidewaysStiffness = 1;
    float producedMotorTorqueNM_Left = 0;
    float producedMotorTorqueNM_Right = 0;
    float producedBrakeTorqueNM = 0;
    float producedHandbrakeTorqueNM = 0;

    WheelRange Wheels() const;
    bool HasBothWheels() const { return leftWheelCollider && rightWheelCollider; }
    void ReceiveOutput(float left, float right);
    void Reload() override;

private:
    bool TakeSlot(Zelk_CarController& car) override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void ResistRoll();
    void Drive();
    void Brake();
};
