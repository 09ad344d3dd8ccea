#pragma once

#include "vehicle/core/Zelk_GenericComponent.h"

namespace engine::ui {
class Label;
}

/// A debugging panel: the wheels, drivetrain, aids and inputs of whichever car the player drives, as text. Its labels
/// come from its template.
class Zelk_Telemetry : public Zelk_GenericComponent {
public:
    using Text = engine::Ref<engine::ui::Label>;

    struct WheelInfo {
        Text wheelName, RPM_Wheel, Torque_Wheel, Brake_Wheel, Force_Wheel, Angle_Wheel, Sideways_Wheel, Forward_Wheel,
            GroundHit_Wheel;
        FIELDS(WheelInfo, wheelName, RPM_Wheel, Torque_Wheel, Brake_Wheel, Force_Wheel, Angle_Wheel, Sideways_Wheel,
               Forward_Wheel, GroundHit_Wheel)
    };

    engine::Ref<Zelk_CarController> carController;
    std::vector<WheelInfo> wheelInfos;  ///< four rows, front left first
    Text ABS, ESP, TCS, wheelSpeed, physicalSpeed, engineRPM, gear, finalTorque, controllable;
    Text throttle_P, steer_P, brake_P, handbrake_P, clutch_P;
    Text throttle_V, steer_V, brake_V, handbrake_V, clutch_V;
    FIELDS(Zelk_Telemetry, carController, wheelInfos, ABS, ESP, TCS, wheelSpeed, physicalSpeed, engineRPM, gear,
           finalTorque, controllable, throttle_P, steer_P, brake_P, handbrake_P, clutch_P, throttle_V, steer_V, brake_V,
           handbrake_V, clutch_V)

private:
    void OnFrame() override;
    void ShowWheels(Zelk_CarController& car);
};
