/*
 * Each frame this shows the on-screen controls that fit the chosen control kind, then merges their
 * values into one set of driving inputs. Showing comes first, so that the reading that follows
 * meets the current choice. Controls that aren't assigned are skipped or count as zero.
 */
#include "vehicle_control/input/Zelk_MobileInputs.h"

#include "engine/input/Accelerometer.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_OtherAddons.h"
#include "vehicle/core/Zelk_SceneManager.h"

using namespace engine;
using Kind = Zelk_Settings::MobileController;

namespace {

void Show(const Component* control, bool shown) {
    if (control)
        control->Owner().SetActive(shown);
}

float ValueOf(const Zelk_UIController* control) {
    return control ? control->input : 0;
}

}  // namespace

Zelk_MobileInputs* Zelk_MobileInputs::Instance() {
    // Looks in the scene on demand, so callers can get the controls before their own creation step
    // has run.
    if (!instance)
        instance = Scene::Find<Zelk_MobileInputs>();
    return instance;
}

void Zelk_MobileInputs::OnCreate() {
    if (instance && instance != this)
        Owner().Destroy();
    else
        instance = this;
}

void Zelk_MobileInputs::OnFrame() {
    const Zelk_Settings* settings = ZelkSettings();
    const bool inUse = settings && settings->mobileControllerEnabled;
    if (mobileCanvas)
        mobileCanvas->SetActive(inUse);
    // The values keep their last state while the controls are off.
    if (!inUse)
        return;
    ShowControls(settings->mobileController);
    ReadControls(*settings);
}

void Zelk_MobileInputs::ShowControls(Kind kind) {
    // The button appears only if the player's vehicle has that add-on. With no active vehicle, its
    // visibility stays as it was.
    if (Zelk_CarController* vehicle = ZelkSceneManager().activePlayerVehicle)
        Show(nos, vehicle->OtherAddonsManager() && vehicle->OtherAddonsManager()->Nos());
    Show(steeringWheel, kind == Kind::SteeringWheel);
    Show(joystick, kind == Kind::Joystick);
    Show(left, kind == Kind::TouchScreen);
    Show(right, kind == Kind::TouchScreen);
    // Switches the sensor on once, when it is first needed.
    if (kind == Kind::Gyro && Accelerometer::IsPresent() && !Accelerometer::Enabled())
        Accelerometer::SetEnabled(true);
}

// A hidden control reads 0, so only those on show count. The sum starts afresh each frame, even without steering
// buttons, or the wheel's turn would pile up frame after frame.
void Zelk_MobileInputs::ReadControls(const Zelk_Settings& settings) {
    // Right counts as positive: right at 1 and left at 0.25 give 0.75. Both buttons must be
    // assigned.
    float steer = left && right ? right->input - left->input : 0;
    if (steeringWheel)
        steer += steeringWheel->input;
    if (joystick)
        steer += joystick->inputHorizontal();
    if (settings.mobileController == Kind::Gyro && Accelerometer::IsPresent())
        steer += Accelerometer::Acceleration().x * settings.gyroSensitivity;

    steerInput = Clamp(steer, -1, 1);
    brakeInput = ValueOf(brake);
    ebrakeInput = ValueOf(ebrake);
    nosInput = ValueOf(nos);
    // NOS also presses the throttle: 0.5 throttle with 1 NOS sums to 1.5 and is limited to 1.
    throttleInput = Clamp01(ValueOf(throttle) + nosInput);
}
