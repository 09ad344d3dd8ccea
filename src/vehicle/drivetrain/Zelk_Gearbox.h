#pragma once

#include "vehicle/core/Zelk_Component.h"
#include "vehicle/drivetrain/Zelk_Output.h"

/// Multiplies the torque by the gear's ratio, and changes gears by hand or by itself. Reverse is the first gear turned
/// round.
class Zelk_Gearbox : public Zelk_Component {
public:
    static constexpr int ExecutionOrder = Zelk_Order::Gearbox;
    static constexpr float MAX_SHIFTING_TIME = 2;  ///< seconds

    enum class TransmissionType { Manual, Automatic, Automatic_DNRP };
    enum class GearState { Park, InReverseGear, Neutral, InForwardGear };
    enum class SemiAutomaticDNRPGear { D, N, R, P };

    struct CurrentGearState {
        GearState gearState = GearState::InForwardGear;
        FIELDS(CurrentGearState, gearState)
    };

    std::vector<float> gearRatios{4.35f, 2.5f, 1.66f, 1.23f, 1, 0.85f};
    bool forceToNGear = false;
    bool forceToRGear = false;
    CurrentGearState currentGearState;
    GearState defaultGearState = GearState::InForwardGear;
    float shiftingTime = 0.2f;          ///< seconds
    bool dontShiftTimer = true;         ///< the automatic waits a second after each shift
    bool automaticTransmission = true;  ///< only stored: shifting follows `transmissionType`
    TransmissionType transmissionType = TransmissionType::Automatic;
    SemiAutomaticDNRPGear automaticGearSelector = SemiAutomaticDNRPGear::D;
    float shiftThreshold = 0.8f;  ///< the share of the gear's target speed that an upshift needs
    float shiftUpRPM = 5500;
    float shiftDownRPM = 2750;
    bool debugShifting = false;
    Zelk_Event_Output outputEvent;
    FIELDS(Zelk_Gearbox, gearRatios, forceToNGear, forceToRGear, currentGearState, defaultGearState, shiftingTime,
           dontShiftTimer, automaticTransmission, transmissionType, automaticGearSelector, shiftThreshold, shiftUpRPM,
           shiftDownRPM, debugShifting, outputEvent)

    // Running state, which the other parts read.
    bool overrideGear = false;
    int currentGear = 0;  ///< 0 is the first; an override may put it outside `gearRatios`
    float gearInput = 0;  ///< 1 in gear, 0 in park or neutral
    bool shiftingNow = false;
    float lastTimeShifted = 0;  ///< seconds until the automatic may shift again
    std::vector<float> gearRPMs;
    std::vector<float> targetSpeeds;
    float receivedTorqueAsNM = 0;
    float producedTorqueAsNM = 0;
    Zelk_Output output;

    // These are ignored while a shift is under way.
    void ShiftUp();
    void ShiftDown();
    void ShiftReverse();
    /// -1 is reverse.
    void ShiftToGear(int gear);
    /// Into neutral, or out of it.
    void ShiftToN();

    void OverrideGear(int targetGear, float targetGearInput, GearState gearState);
    void DisableOverride() { overrideGear = false; }
    void ReceiveOutput(const Zelk_Output& received) { receivedTorqueAsNM = received.NM; }
    void Reload() override;

    bool IsIn(GearState state) const { return currentGearState.gearState == state; }
    /// The selector of a DNRP gearbox stands at P.
    bool IsParked() const;
    /// Of the nearest gear that exists; 1 without gears.
    float CurrentRatio() const;

    /// The speed of each gear at maximum engine speed, in km/h.
    std::vector<float> FindTargetSpeed();
    const std::vector<float>& TargetSpeeds();
    /// The same for one gear that exists.
    float TargetSpeed(int gear);
    const std::vector<float>& GearRPMs();
    /// The lowest gear that reaches the vehicle's speed, else the last.
    int FindEligibleGear();

private:
    bool TakeSlot(Zelk_CarController& car) override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    engine::Routine ShiftTo(int gear);
    void UpdateGearState();
    void ShiftAutomatically();
    bool WantsUpshift();
    bool SelectorAllows(SemiAutomaticDNRPGear position) const;
    int LastGear() const { return static_cast<int>(gearRatios.size()) - 1; }

    engine::RoutineHandle _shift;
    float _shiftingTimer = 0;
    float _lastDebugTime = 0;
};
