#pragma once

#include "driving_modes/core/APelto_Component.h"
#include "engine/input/Keyboard.h"

namespace engine {
class AudioClip;
namespace ui {
class Button;
}
}  // namespace engine

/// Presses the button on its object from the keyboard, and gives each of that button's clicks a sound.
class Pelto_UI_KeyInvoker : public APelto_Component {
public:
    std::shared_ptr<engine::AudioClip> buttonSFX;  ///< optional
    float buttonSFXVolume = 0.35f;
    std::optional<engine::Key> invokerKey;
    std::optional<engine::Key> invokerKeyAlternative;
    FIELDS(Pelto_UI_KeyInvoker, buttonSFX, buttonSFXVolume, invokerKey, invokerKeyAlternative)

    engine::ui::Button& UIButton();
    void OnClicked();

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Ref<engine::ui::Button> uibutton;
};
