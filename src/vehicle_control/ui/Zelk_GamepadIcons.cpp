/*
 * Replaces the text of a binding with a picture of the pad control where a sprite exists, and
 * falls back to the text where none does. On enabling, it subscribes to the rebinding widgets
 * below it and asks each to refresh, so the display is right before anything is rebound.
 */
#include "vehicle_control/ui/Zelk_GamepadIcons.h"

#include "engine/ui/Image.h"
#include "vehicle_control/ui/Zelk_UI_RebindInput.h"

using namespace engine;

ui::Sprite Zelk_GamepadIcons::GamepadIcons::GetSprite(std::string_view controlPath) const {
    // Paths must match exactly, so "dpad" and "dpad/up" are separate entries, and each trigger is
    // listed under two names. The pairs hold references, so building the table copies no sprites.
    const std::pair<std::string_view, const ui::Sprite&> sprites[] = {
        {"buttonSouth", buttonSouth},
        {"buttonNorth", buttonNorth},
        {"buttonEast", buttonEast},
        {"buttonWest", buttonWest},
        {"start", startButton},
        {"select", selectButton},
        {"leftTrigger", leftTrigger},
        {"leftTriggerButton", leftTrigger},
        {"rightTrigger", rightTrigger},
        {"rightTriggerButton", rightTrigger},
        {"leftShoulder", leftShoulder},
        {"rightShoulder", rightShoulder},
        {"dpad", dpad},
        {"dpad/up", dpadUp},
        {"dpad/down", dpadDown},
        {"dpad/left", dpadLeft},
        {"dpad/right", dpadRight},
        {"leftStick", leftStick},
        {"rightStick", rightStick},
        {"leftStickPress", leftStickPress},
        {"rightStickPress", rightStickPress},
    };
    for (const auto& [path, sprite] : sprites)
        if (path == controlPath)
            return sprite;
    return {};
}

void Zelk_GamepadIcons::OnEnable() {
    for (Zelk_UI_RebindInput* widget : Owner().GetAllInChildren<Zelk_UI_RebindInput>()) {
        // Removing first keeps a second enabling from subscribing twice. The refresh comes last so
        // that this handler is already listening.
        widget->m_UpdateBindingUIEvent.RemoveAll(this);
        widget->m_UpdateBindingUIEvent.Add(this, &Zelk_GamepadIcons::OnUpdateBindingDisplay);
        widget->UpdateBindingDisplay();
    }
}

void Zelk_GamepadIcons::OnUpdateBindingDisplay(Zelk_UI_RebindInput& widget, const BindingDisplay& display) {
    // Leaving early keeps the label and icon as they were.
    if (display.deviceLayout.empty() || display.controlPath.empty() || !widget.m_BindingText)
        return;
    Object& label = widget.m_BindingText->Owner();
    Object* icon = label.Parent() ? label.Parent()->FindChild("ActionBindingIcon") : nullptr;
    auto* image = icon ? icon->Get<ui::Image>() : nullptr;
    if (!image)
        return;

    ui::Sprite sprite;
    // The narrower layout is tested first: a DualSense pad also counts as a gamepad and would
    // otherwise get the xbox pictures.
    if (Controls::IsLayoutBasedOn(display.deviceLayout, "DualSenseGamepadHID"))
        sprite = ps4.GetSprite(display.controlPath);
    else if (Controls::IsLayoutBasedOn(display.deviceLayout, "Gamepad"))
        sprite = xbox.GetSprite(display.controlPath);
    image->sprite = sprite;
    // Exactly one of the two is switched on: an unknown control or a device that is no gamepad
    // leaves the sprite empty and shows the label.
    icon->SetActive(static_cast<bool>(sprite));
    label.SetActive(!sprite);
}
