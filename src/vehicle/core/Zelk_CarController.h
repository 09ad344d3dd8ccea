#pragma once

#include "engine/physics/Listeners.h"
#include "vehicle/core/Zelk_MainComponent.h"

/// The root of a vehicle. In each physics step it gathers the inputs and the state of the drivetrain into plain fields,
/// which the parts and the rest of the game read.
class Zelk_CarController : public Zelk_MainComponent, public engine::ContactListener {
public:
    static constexpr int ExecutionOrder = Zelk_Order::CarController;

    bool canControl = true;
    bool externalControl = false;      ///< a computer driver has it
    bool ineffectiveBehavior = false;  ///< it keeps its own handling, whatever the settings' preset
    FIELDS(Zelk_CarController, canControl, externalControl, ineffectiveBehavior)

    // The drivetrain, as of the last step. Speeds are km/h, torques N m.
    float engineRPM = 0;
    float minEngineRPM = 800;
    float maxEngineRPM = 8000;
    int currentGear = 0;  ///< 0 is the first, and reverse
    float currentGearRatio = 1;
    float lastGearRatio = 1;
    float differentialRatio = 1;
    float speed = 0;           ///< negative when reversing
    float wheelRPM2Speed = 0;  ///< by the powered wheels
    float maximumSpeed = 0;    ///< at maximum engine speed in the last gear
    float tractionWheelRPM2EngineRPM = 0;
    float targetWheelSpeedForCurrentGear = 0;  ///< at the engine's present speed
    float producedEngineTorque = 0;
    float producedGearboxTorque = 0;
    float producedDifferentialTorque = 0;
    int direction = 1;  ///< -1 in reverse gear
    bool engineStarting = false;
    bool engineRunning = false;
    bool shiftingNow = false;
    bool NGearNow = false;
    bool reversingNow = false;
    float steerAngle = 0;  ///< of the front axle, in degrees

    // What the vehicle applies.
    float fuelInput_V = 0;
    float throttleInput_V = 0;
    float brakeInput_V = 0;
    float steerInput_V = 0;
    float handbrakeInput_V = 0;
    float clutchInput_V = 0;
    float gearInput_V = 1;
    float nosInput_V = 0;

    // What the driver asks for.
    float throttleInput_P = 0;
    float brakeInput_P = 0;
    float steerInput_P = 0;
    float handbrakeInput_P = 0;
    float clutchInput_P = 0;
    float nosInput_P = 0;

    bool lowBeamLights = false;
    bool highBeamLights = false;
    bool indicatorsLeftLights = false;
    bool indicatorsRightLights = false;
    bool indicatorsAllLights = false;

    float physicalSpeed() const { return speed; }
    float absoluteSpeed() const { return engine::Abs(speed); }
    bool IsGrounded();
    /// The trailer that the hitch has last touched and not let go of.
    Zelk_TrailerController* HeldTrailer();
    /// The same, once it is coupled.
    Zelk_TrailerController* ConnectedTrailer();
    bool IsControllableByPlayer() const { return canControl && !externalControl; }
    void SetCanControl(bool state) { canControl = state; }

    // These act at once, where the engine's own start takes a second.
    void StartEngine() { SetEngine(true); }
    void KillEngine() { SetEngine(false); }
    void SetEngine(bool state);
    using Zelk_MainComponent::SetEngine;

    /// Takes on the settings' behaviour preset after the next physics step.
    void CheckBehavior();
    void ResetVehicle();
    void OnWheelDeflated();
    void OnWheelInflated();

    /// The mean over the differentials that are set active; 0 with none.
    float GetFinalDriveRatio();
    // A wheel that is missing or off counts as 0.
    static float GetAverageWheelRadius(const Zelk_AxleList& axles);
    static float GetAverageWheelRadius(const Zelk_Axle& axle);
    static float GetAverageWheelRPM(const Zelk_AxleList& axles);
    /// Advances each wheel's forward slip filter.
    static float GetAverageWheelSlip(const Zelk_AxleList& axles);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionStay(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;

    bool HasComputerDriver();
    engine::Routine ApplyBehaviorAfterStep();
    void ReadPlayerInputs();
    void ReadVehicleInputs();
    void ReadLights();
    void ReadEngine();
    void ReadGearbox();
    void ReadSpeeds();
    void ReadDifferentialTorque();
};
