#pragma once

#include "engine/scene/Scene.h"
#include "vehicle/core/Zelk_Component.h"
#include "vehicle/drivetrain/Zelk_Output.h"

class IZelk_SpeedUpgrade;

/// Turns the throttle into engine speed and torque, and sets the final drive from the top speed figure.
class Zelk_Engine : public Zelk_Component {
public:
    static constexpr int ExecutionOrder = Zelk_Order::Engine;

    bool engineRunning = true;
    float minEngineRPM = 750;  ///< idle
    float maxEngineRPM = 7000;
    float maximumTorqueAsNM = 200;
    float peakRPM = 4000;                                          ///< where the torque peaks
    float maximumSpeed = 240;                                      ///< km/h at maximum engine speed in the last gear
    engine::Curve NMCurve{{750, 0.6f}, {4000, 1}, {7000, 0.85f}};  ///< the share of the peak torque by rpm
    bool autoCreateNMCurve = true;

    float engineAccelerationRate = 0.75f;
    bool enableDynamicAcceleration = false;  ///< load slows the rise of the revs
    float engineCouplingToWheelsRate = 1.5f;
    float engineDecelerationRate = 0.35f;
    float engineFriction = 0.2f;
    float engineInertia = 0.2f;

    bool engineRevLimiter = true;
    float revLimiterCutFrequency = 15;  ///< cuts a second

    bool turboCharged = false;
    float maxTurboChargePsi = 12;
    float turboChargerCoEfficient = 1.25f;  ///< the torque factor at full boost
    float turboBlowOffMinPsi = 5;
    float throttleLiftThreshold = 0.1f;

    bool simulateEngineTemperature = false;
    float optimalTemperature = 85;  ///< °C
    float ambientTemperature = 20;  ///< °C

    bool enableVVT = false;
    engine::Vec2 vvtOptimalRange{3000, 6000};  ///< rpm
    float vvtTorqueMultiplier = 1.1f;
    bool enableKnockDetection = false;

    Zelk_Event_Output outputEvent;
    FIELDS(Zelk_Engine, engineRunning, minEngineRPM, maxEngineRPM, maximumTorqueAsNM, peakRPM, maximumSpeed, NMCurve,
           autoCreateNMCurve, engineAccelerationRate, enableDynamicAcceleration, engineCouplingToWheelsRate,
           engineDecelerationRate, engineFriction, engineInertia, engineRevLimiter, revLimiterCutFrequency,
           turboCharged, maxTurboChargePsi, turboChargerCoEfficient, turboBlowOffMinPsi, throttleLiftThreshold,
           simulateEngineTemperature, optimalTemperature, ambientTemperature, enableVVT, vvtOptimalRange,
           vvtTorqueMultiplier, enableKnockDetection, outputEvent)

    // Running state, which the other parts read.
    bool overrideEngineRPM = false;
    bool engineStarting = false;
    float engineRPM = 0;
    float wantedEngineRPMRaw = 0;  ///< before smoothing
    float fuelInput = 0;           ///< 0..1
    float idleInput = 0;           ///< 0..1
    bool cutFuel = false;
    float turboChargePsi = 0;
    bool turboBlowOut = false;     ///< the valve blew off in this step
    float multiplier = 1;          ///< for the next step's torque only
    float engineLoad = 0;          ///< 0..1
    float engineTemperature = 85;  ///< °C
    float knockFactor = 0;         ///< 0..1
    float producedTorqueAsNM = 0;
    Zelk_Output output;

    /// Cranks for a second, and then runs.
    void StartEngine();
    void StopEngine() { engineRunning = false; }
    void OverrideRPM(float targetRPM);
    void DisableOverride() { overrideEngineRPM = false; }
    void SetTorqueMultiplier(float targetMultiplier) { multiplier = targetMultiplier; }
    void Multiply(float targetMultiplier) { multiplier *= targetMultiplier; }

    // Call both after writing the figures.
    void CheckAndCreateNMCurve();
    void UpdateMaximumSpeed();
    /// The inverse of UpdateMaximumSpeed: takes the top speed from the final drive as it stands.
    void RetrieveMaximumSpeed();

    float CalculateEngineFriction() const;
    /// Asks for engine braking when the wheel runs ahead of the speed, in km/h, that the revs give.
    static void ApplyNegativeFeedbackToWheel(Zelk_WheelCollider* wheel, float targetSpeed);
    void Reload() override;

private:
    bool TakeSlot(Zelk_CarController& car) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    engine::Routine Crank();
    void UpdateFuel();
    void LimitRevs();
    void UpdateRPM();
    void UpdateLoad();
    void UpdateKnock();
    void IntegrateRPM();
    void CoupleToWheels();
    void CheckTorqueAgainstWheels();
    void UpdateTurbo();
    void UpdateTemperature();
    void GenerateKW();
    void BrakeWheels();

    float RevShare() const { return engine::InverseLerp(minEngineRPM, maxEngineRPM, engineRPM); }
    float TemperatureTorqueFactor() const;
    float PoweredWheelRPM();

    float baseEngineAccelerationRate = 0.75f;
    float engineVelocity = 0;  ///< of the rpm's smoothing
    float sensitiveEngineInertia = 1;
    float revLimiterTimer = 0;
    float maximumSpeed_Old = 240;
    float lastFuelInput = 0;

    /// What the top speed is worked out from, searched again only when the scene changes.
    struct Drivetrain {
        engine::Scene::KeptSearch<Zelk_Gearbox> gearboxes;
        engine::Scene::KeptSearch<Zelk_Differential> differentials;
        engine::Scene::KeptSearch<IZelk_SpeedUpgrade> upgrades;
    };
    Drivetrain _drivetrain;
};
