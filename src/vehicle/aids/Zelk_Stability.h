#pragma once

#include "vehicle/core/Zelk_MainComponent.h"

/// The driver aids: ABS, ESP and TCS, which work through the wheels, and the helpers, which nudge the body.
class Zelk_Stability : public Zelk_Component {
public:
    static constexpr int ExecutionOrder = Zelk_Order::Stability;

    bool ABS = true;
    bool ESP = true;
    bool TCS = true;
    float engageABSThreshold = 0.35f;  ///< forward slip times the brake input
    float engageESPThreshold = 0.35f;  ///< an axle's summed sideways slip
    float engageTCSThreshold = 0.35f;  ///< forward slip
    float ABSIntensity = 1;
    float ESPIntensity = 1;
    float TCSIntensity = 1;

    bool steeringHelper = true;      ///< bends the travel toward the heading
    bool tractionHelper = true;      ///< softens the front tyres while the car slides the way they point
    bool angularDragHelper = false;  ///< damps turning with speed
    float steerHelperStrength = 0.025f;
    float tractionHelperStrength = 0.05f;
    float angularDragHelperStrength = 0.075f;

    bool driftAngleLimiter = false;
    float maxDriftAngle = 35;              ///< degrees between heading and travel
    float driftAngleCorrectionFactor = 5;  ///< per second
    FIELDS(Zelk_Stability, ABS, ESP, TCS, engageABSThreshold, engageESPThreshold, engageTCSThreshold, ABSIntensity,
           ESPIntensity, TCSIntensity, steeringHelper, tractionHelper, angularDragHelper, steerHelperStrength,
           tractionHelperStrength, angularDragHelperStrength, driftAngleLimiter, maxDriftAngle,
           driftAngleCorrectionFactor)

    // Running state, which the instruments read.
    bool ABSEngaged = false;
    bool ESPEngaged = false;
    bool TCSEngaged = false;
    float groundedFactor = 0;    ///< grows to 1 in two seconds on the ground
    float wheelForceFactor = 0;  ///< GetWheelForceFactor, smoothed

    /// The share of the car's weight that its wheels carry, 0..1.
    float GetWheelForceFactor();
    void Reload() override;

private:
    bool TakeSlot(Zelk_CarController& car) override;
    void OnStart() override;
    void OnPhysicsStep() override;

    void UpdateGroundedFactor();
    void UpdateESP();
    void BrakeAgainstSlide(const Zelk_Axle& axle, float slip, float share) const;
    void UpdateTCS();
    void UpdateABS();
    void SteerHelper();
    void TractionHelper();
    void AngularDragHelper();
    void LimitDriftAngle();
    void Drift();

    engine::Ref<Zelk_Axles> AxleManager;
    engine::Ref<Zelk_Axle> frontAxle;
    engine::Ref<Zelk_Axle> rearAxle;
    Zelk_AxleList poweredAxles;
    Zelk_AxleList brakedAxles;
};
