/*
 * Writes the state of the active player vehicle into text labels on each frame step. OnFrame
 * fetches the vehicle anew, so the panel follows a change of vehicle, then fills the wheel rows
 * through ShowWheels and the single labels itself. All text goes through Show, which skips labels
 * that are not set, so a panel may leave out whichever it does not need. Nothing is written back
 * to the vehicle's controls.
 */
#include "vehicle/effects/Zelk_Telemetry.h"

#include "engine/ui/Label.h"
#include "vehicle/aids/Zelk_Stability.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"

using namespace engine;

namespace {

void Show(const Zelk_Telemetry::Text& label, std::string_view text) {
    if (label)
        label->SetText(text);
}

// Rounds to no decimals, for values such as speed and torque: 87.6 reads as 88.
std::string Whole(std::string_view caption, float value) {
    return Format("{0}{1:F0}", caption, value);
}

// Keeps two decimals, for inputs and slip, where whole numbers would hide the change: 0.256 reads
// as 0.26.
std::string Hundredths(std::string_view caption, float value) {
    return Format("{0}{1:F2}", caption, value);
}

}  // namespace

void Zelk_Telemetry::OnFrame() {
    carController = Zelk_SceneManager::Instance().activePlayerVehicle;
    // With no active vehicle the labels keep their last text.
    if (!carController)
        return;
    Zelk_CarController& car = *carController;
    if (!car.AllWheelColliders().empty())
        ShowWheels(car);

    const Zelk_Stability* stability = car.Stability();
    // A car without a stability part reads "Not Equipped" whatever is passed as engaged. The
    // callers test the pointer before reading a flag, because the argument is evaluated before
    // this check.
    const auto aid = [&](const Text& label, std::string_view name, bool engaged) {
        Show(label, std::string(name) + (!stability ? "Not Equipped" : engaged ? "Engaged" : "Not Engaged"));
    };
    aid(ABS, "ABS: ", stability && stability->ABSEngaged);
    aid(ESP, "ESP: ", stability && stability->ESPEngaged);
    aid(TCS, "TCS: ", stability && stability->TCSEngaged);

    Show(wheelSpeed, Whole("Wheel Speed Average: ", car.wheelRPM2Speed));
    Show(physicalSpeed, Whole("Speed: ", car.speed));
    Show(engineRPM, Whole("Engine RPM: ", car.engineRPM));
    Show(finalTorque, Whole("Final Torque: ", car.producedDifferentialTorque));
    // currentGear counts from 0, so 0 is shown as gear 1. Neutral is shown only while direction is
    // 1; any other direction reads as R, even if NGearNow is set.
    if (car.direction == 1)
        Show(gear, car.NGearNow ? "Gear: N" : Format("Gear: {0}", car.currentGear + 1));
    else
        Show(gear, "Gear: R");
    Show(controllable, std::string("Controllable: ") + (car.IsControllableByPlayer() ? "True" : "False"));

    Show(throttle_P, Hundredths("Player Throttle: ", car.throttleInput_P));
    Show(steer_P, Hundredths("Player Steer: ", car.steerInput_P));
    Show(brake_P, Hundredths("Player Brake: ", car.brakeInput_P));
    Show(handbrake_P, Hundredths("Player Handbrake: ", car.handbrakeInput_P));
    Show(clutch_P, Hundredths("Player Clutch: ", car.clutchInput_P));
    Show(throttle_V, Hundredths("Vehicle Throttle: ", car.throttleInput_V));
    Show(steer_V, Hundredths("Vehicle Steer: ", car.steerInput_V));
    Show(brake_V, Hundredths("Vehicle Brake: ", car.brakeInput_V));
    Show(handbrake_V, Hundredths("Vehicle Handbrake: ", car.handbrakeInput_V));
    Show(clutch_V, Hundredths("Vehicle Clutch: ", car.clutchInput_V));
}

void Zelk_Telemetry::ShowWheels(Zelk_CarController& car) {
    const auto& wheels = car.AllWheelColliders();
    // A car with fewer wheels fills the rows that it has; a panel with fewer rows shows the wheels that fit.
    for (std::size_t k = 0; k < 4 && k < wheels.size() && k < wheelInfos.size(); ++k) {
        // Row k belongs to wheel k. A missing wheel or physics collider leaves its row with the
        // old text and does not move later wheels up.
        Zelk_WheelCollider* wheel = wheels[k];
        engine::WheelCollider* physics = wheel ? wheel->WheelCollider() : nullptr;
        if (!physics)
            continue;
        const WheelInfo& row = wheelInfos[k];
        Show(row.wheelName, "Name: " + physics->Owner().Name());
        Show(row.RPM_Wheel, Whole("RPM: ", physics->Rpm()));
        Show(row.Torque_Wheel, Whole("Torque: ", physics->motorTorque));
        Show(row.Brake_Wheel, Whole("Brake: ", physics->brakeTorque));
        // Force comes from the vehicle's own wheel part, as do the slip values below, while speed,
        // torques and steering angle come from the physics collider.
        Show(row.Force_Wheel, Whole("Force: ", wheel->bumpForce));
        Show(row.Angle_Wheel, Whole("Angle: ", physics->steerAngle));
        Show(row.Sideways_Wheel, Hundredths("Slip_Sd: ", wheel->SidewaysSlip()));
        Show(row.Forward_Wheel, Hundredths("Slip_Fwd: ", wheel->ForwardSlip()));
        // Without a hit collider the label is left alone. With one, its name is shown only while
        // the wheel is grounded; otherwise the caption stands by itself.
        if (wheel->wheelHit.collider)
            Show(row.GroundHit_Wheel,
                 physics->IsGrounded() ? "Hit: " + wheel->wheelHit.collider->Owner().Name() : std::string("Hit: "));
    }
}
