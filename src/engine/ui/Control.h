#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"

namespace engine::ui {

/// What buttons, toggles and the like share. A control catches presses anywhere in its box, and shows that it is
/// hovered, held or disabled.
class Control : public Component, public IPressListener, public IHoverListener, public IAppearance {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;  ///< its face, for those who recolour it
    float pressedScale = 1;
    FIELDS(Control, interactable, targetGraphic, pressedScale)

    /// Its own switch, and those of the groups above it.
    bool IsInteractable() const;
    bool IsPressed() const { return _presses > 0; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent&) override { ++_hovers; }
    void OnPointerExit(const PointerEvent&) override { --_hovers; }
    void Modify(Appearance& appearance) const override;

private:
    int _presses = 0;
    int _hovers = 0;
    float _releasedAt = -Infinity;
};

/// Clicks on release.
class Button : public Control {
public:
    Event<> Clicked;
    FIELDS(Button, Clicked)

    void OnPointerClick(const PointerEvent& event) override;
};

class Toggle : public Control {
public:
    Ref<Object> onMark;   ///< shown while on
    Ref<Object> offMark;  ///< shown while off
    Event<bool> Changed;
    FIELDS(Toggle, onMark, offMark, Changed, _on)

    bool IsOn() const { return _on; }
    /// Notifies only on a change.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void OnPointerClick(const PointerEvent& event) override;

private:
    bool _on = false;
};

}  // namespace engine::ui
