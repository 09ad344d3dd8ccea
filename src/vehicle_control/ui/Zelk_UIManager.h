#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "vehicle/core/Zelk_GenericComponent.h"

/// The root of the scene's vehicle UI: it fills the screen dashboard from the player's vehicle, and shows the panels
/// that suit it. Any of its references may be left empty.
class Zelk_UIManager : public Zelk_UIComponent {
public:
    /// A needle that turns with a value.
    struct SpeedOMeter {
        enum class TurnAxis { X, Y, Z };

        engine::Ref<engine::Object> needle;
        TurnAxis turnAxis = TurnAxis::Z;
        float multiplierRotation = -0.0245f;  ///< degrees per unit
        float defRotation = -1;               ///< the rest angle; -1 until it is taken from the needle
        FIELDS(SpeedOMeter, needle, turnAxis, multiplierRotation, defRotation)

        float currentRotation = 0;
        float input = 0;

        void Operate(float value);
    };

    engine::Ref<engine::Object> dashboard;
    engine::Ref<engine::Object> mobileControllers;
    engine::Ref<engine::Object> customization;
    engine::Ref<engine::Object> settings;
    engine::Ref<engine::Object> rebindInputs;
    engine::Ref<engine::Object> spawnVehicles;
    engine::Ref<engine::Object> spawnPrototypeVehicles;
    engine::Ref<engine::Object> dnrp;
    engine::Ref<engine::Object> gearUp;
    engine::Ref<engine::Object> gearDown;
    SpeedOMeter speedometer;

    // Lamps.
    engine::Ref<engine::ui::Image> left;
    engine::Ref<engine::ui::Image> right;
    engine::Ref<engine::ui::Image> headlights;
    engine::Ref<engine::ui::Image> ESP;
    engine::Ref<engine::ui::Image> ABS;
    engine::Ref<engine::ui::Image> TCS;
    // Bars.
    engine::Ref<engine::ui::Image> NOS;
    engine::Ref<engine::ui::Image> gas;

    engine::Ref<engine::ui::Label> speedText;
    engine::Ref<engine::ui::Label> speedUnitText;
    engine::Ref<engine::ui::Label> RPMText;
    engine::Ref<engine::ui::Label> gearText;
    engine::Ref<engine::Object> recording;
    engine::Ref<engine::Object> replaying;
    engine::Ref<engine::ui::Button> rebindInputsButton;
    FIELDS(Zelk_UIManager, dashboard, mobileControllers, customization, settings, rebindInputs, spawnVehicles,
           spawnPrototypeVehicles, dnrp, gearUp, gearDown, speedometer, left, right, headlights, ESP, ABS, TCS, NOS,
           gas, speedText, speedUnitText, RPMText, gearText, recording, replaying, rebindInputsButton)

    engine::Ref<Zelk_CarController> carController;

    /// None when the scene has none.
    static Zelk_UIManager* Instance();
    /// Opens or closes the options panel.
    void Zelk_InputManager_OnOptions();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    void ShowPanels();
    void ShowLamps();
    void ShowAddons();
    void ShowReadouts();
    void ShowGearControls();

    static inline engine::Ref<Zelk_UIManager> instance;
};
