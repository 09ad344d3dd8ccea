#pragma once

#include "engine/ui/Sprite.h"
#include "vehicle/core/Zelk_GenericComponent.h"

namespace engine {
struct BindingDisplay;
}

class Zelk_UI_RebindInput;

/// Makes the rebinding widgets below it show a pad's controls as pictures, in the image "ActionBindingIcon" beside each
/// widget's binding label.
class Zelk_GamepadIcons : public Zelk_GenericComponent {
public:
    struct GamepadIcons {
        engine::ui::Sprite buttonSouth, buttonNorth, buttonEast, buttonWest;
        engine::ui::Sprite startButton, selectButton;
        engine::ui::Sprite leftTrigger, rightTrigger, leftShoulder, rightShoulder;
        engine::ui::Sprite dpad, dpadUp, dpadDown, dpadLeft, dpadRight;
        engine::ui::Sprite leftStick, rightStick, leftStickPress, rightStickPress;

        engine::ui::Sprite GetSprite(std::string_view controlPath) const;
    };

    GamepadIcons xbox;
    GamepadIcons ps4;
    FIELDS(Zelk_GamepadIcons, xbox, ps4)

    void OnUpdateBindingDisplay(Zelk_UI_RebindInput& widget, const engine::BindingDisplay& display);

private:
    void OnEnable() override;
};
