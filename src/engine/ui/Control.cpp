/*
 * Counts the pointers that press and hover a control and turns the counts into tint and scale
 * whenever its appearance is asked for. Presses are counted even while it is disabled; the click
 * handlers check IsInteractable themselves.
 */
#include "engine/ui/Control.h"

namespace engine::ui {
namespace {

constexpr Color DisabledTint{0.52f, 0.55f, 0.62f, 0.9f};
constexpr float HoverBrightness = 1.12f;
constexpr float PressedBrightness = 0.78f;
constexpr float ReleaseSeconds = 0.14f;

}  // namespace

// One enabled group with its switch off, at any height, disables the control. Disabled groups are
// passed over.
bool Control::IsInteractable() const {
    for (const Object* object = &Owner(); object; object = object->Parent()) {
        if (const CanvasGroup* group = object->Get<CanvasGroup>(); group && group->Enabled() && !group->interactable)
            return false;
    }
    return interactable;
}

void Control::OnPointerDown(const PointerEvent&) {
    ++_presses;
}

void Control::OnPointerUp(const PointerEvent&) {
    // Stays at zero if a release comes without a counted press.
    _presses = std::max(_presses - 1, 0);
    _releasedAt = Time::UnscaledNow();
}

void Control::Modify(Appearance& appearance) const {
    if (!IsInteractable()) {
        appearance.tint = appearance.tint * DisabledTint;
        return;
    }
    // Falls from 1 to 0 after a release: 0.07 of the 0.14 seconds later it is 0.5, which without
    // hovering gives a brightness of 0.89. Unscaled time lets it fade while game time stands
    // still.
    const float pressed = IsPressed() ? 1 : Clamp01(1 - (Time::UnscaledNow() - _releasedAt) / ReleaseSeconds);
    appearance.tint = appearance.tint.Shaded(Lerp(_hovers > 0 ? HoverBrightness : 1, PressedBrightness, pressed));
    appearance.scale *= Lerp(1, pressedScale, pressed);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable())
        Clicked();
}

void Toggle::SetOn(bool on) {
    if (on == _on)
        return;
    SetOnSilently(on);
    Changed(on);
}

void Toggle::SetOnSilently(bool on) {
    _on = on;
    if (onMark)
        onMark->SetActive(on);
    if (offMark)
        offMark->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (IsInteractable())
        SetOn(!_on);
}

}  // namespace engine::ui
