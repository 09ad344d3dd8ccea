#pragma once

// Each sits on a dropdown: it shows the present choice when it is enabled, and its operation is wired to the change.

#include "engine/ui/Dropdown.h"
#include "vehicle/core/Zelk_GenericComponent.h"

class Zelk_OptionWidget : public Zelk_UIComponent {
protected:
    void ShowChoice(int index) const;
};

/// Sound on, sound off.
class Zelk_UI_SetAudio : public Zelk_OptionWidget {
public:
    void SetAudio(const engine::ui::Dropdown& dropdown);

private:
    void OnEnable() override;
};

/// The settings' behaviour presets.
class Zelk_UI_SetBehaviorType : public Zelk_OptionWidget {
public:
    void SetBehaviorType(int index);

private:
    void OnEnable() override;
};

/// Automatic, DNRP, manual.
class Zelk_UI_SetGearbox : public Zelk_OptionWidget {
public:
    void GetGearbox(int index);

private:
    void OnCreate() override;
    void OnEnable() override;

    engine::Ref<Zelk_CarController> currentCarController;
};

/// The graphics quality levels.
class Zelk_UI_SetQuality : public Zelk_OptionWidget {
public:
    void SetQualityLevel(const engine::ui::Dropdown& dropdown);

private:
    void OnEnable() override;
};

/// Buttons, tilt, wheel, joystick.
class Zelk_UI_SetMobileController : public Zelk_OptionWidget {
public:
    void SetMobileController(int index);

private:
    void OnEnable() override;
};
