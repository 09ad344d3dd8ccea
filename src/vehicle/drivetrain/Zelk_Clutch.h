#pragma once

#include "vehicle/core/Zelk_Component.h"
#include "vehicle/drivetrain/Zelk_Output.h"

/// Slips the engine's torque on its way to the gearbox. It works itself; the driver's pedal does not reach it.
class Zelk_Clutch : public Zelk_Component {
public:
    static constexpr int ExecutionOrder = Zelk_Order::Clutch;

    float clutchInertia = 0.5f;  ///< 0..1; higher moves slower
    bool automaticClutch = true;
    bool forceToPressClutch = false;
    bool pressClutchWhileShiftingGears = true;
    bool pressClutchWhileHandbraking = true;
    float engageRPM = 1600;  ///< below it, a clutch under throttle keeps slipping
    Zelk_Event_Output outputEvent;
    FIELDS(Zelk_Clutch, clutchInertia, automaticClutch, forceToPressClutch, pressClutchWhileShiftingGears,
           pressClutchWhileHandbraking, engageRPM, outputEvent)

    // Running state, which the other parts read.
    bool overrideClutch = false;
    float clutchInput = 1;     ///< 0 (engaged) .. 1 (pressed)
    float clutchInputRaw = 1;  ///< before it snaps to either end
    float receivedTorqueAsNM = 0;
    float producedTorqueAsNM = 0;
    Zelk_Output output;

    void ReceiveOutput(const Zelk_Output& received) { receivedTorqueAsNM = received.NM; }
    void OverrideInput(float targetInput);
    void DisableOverride() { overrideClutch = false; }
    void Reload() override;

private:
    bool TakeSlot(Zelk_CarController& car) override;
    void OnPhysicsStep() override;

    void UpdatePosition();
    float AutomaticPosition();
};
