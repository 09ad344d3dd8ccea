/*
 * Declares the component that gathers the touch controls of a scene. The control references are
 * set from outside through the listed fields, and the results are plain public numbers that are
 * refreshed each frame while on-screen control is enabled.
 */
#pragma once

#include "vehicle/core/Zelk_Settings.h"
#include "vehicle_control/input/Zelk_UIController.h"
#include "vehicle_control/input/Zelk_UI_Joystick.h"
#include "vehicle_control/input/Zelk_UI_SteeringWheelController.h"

/// Owns the on-screen driving controls: shows those of the chosen kind, and sums them up for the input manager.
class Zelk_MobileInputs : public Zelk_GenericComponent {
public:
    static constexpr int ExecutionOrder = Zelk_Order::OnScreenControls;

    // Holds the controls as a whole; it is shown or hidden with the setting that enables them.
    engine::Ref<engine::Object> mobileCanvas;
    engine::Ref<Zelk_UIController> throttle;
    engine::Ref<Zelk_UIController> brake;
    engine::Ref<Zelk_UIController> left;
    engine::Ref<Zelk_UIController> right;
    engine::Ref<Zelk_UIController> ebrake;
    engine::Ref<Zelk_UIController> nos;
    engine::Ref<Zelk_UI_SteeringWheelController> steeringWheel;
    engine::Ref<Zelk_UI_Joystick> joystick;
    FIELDS(Zelk_MobileInputs, mobileCanvas, throttle, brake, left, right, ebrake, nos, steeringWheel, joystick)

    float throttleInput = 0;
    // From -1 (left) to 1 (right), after all steering sources are summed.
    float steerInput = 0;
    float brakeInput = 0;
    float ebrakeInput = 0;
    float nosInput = 0;

    /// None when the scene has none.
    static Zelk_MobileInputs* Instance();

private:
    void OnCreate() override;
    void OnFrame() override;

    void ShowControls(Zelk_Settings::MobileController kind);
    void ReadControls(const Zelk_Settings& settings);

    // Set by the first component created or by a scene search; another one that finds it taken
    // destroys its object.
    static inline engine::Ref<Zelk_MobileInputs> instance;
};
