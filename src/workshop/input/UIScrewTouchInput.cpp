/*
 * Reports touch positions and exit presses while screwing is enabled, switching the exit button
 * rather than the whole panel.
 */
#include "workshop/input/UIScrewTouchInput.h"

#include "workshop/hud/SafeAreaUtil.h"

using namespace engine;

namespace Tavrin::Input {

void UIScrewTouchInput::Enable() {
    _exitBtn->Clicked.Add(this, [this] { ExitModeReceived(); });
    _exitBtn->Owner().SetActive(true);
    UI::SafeAreaUtil::ApplyTo(Owner().Get<ui::Box>());
    // Built at the first Enable and kept for later ones.
    if (!_touchControl)
        _touchControl.emplace();
    _touchControl->Enable();
    _touchControl->TouchPosition().Performed.Add(
        this, [this](const InputAction& touch) { PositionReceived(touch.Vector()); });
}

void UIScrewTouchInput::Disable() {
    _exitBtn->Clicked.RemoveAll(this);
    _exitBtn->Owner().SetActive(false);
    // There is no touch control yet if Disable comes before the first Enable.
    if (_touchControl) {
        _touchControl->Disable();
        _touchControl->TouchPosition().Performed.RemoveAll(this);
    }
}

}  // namespace Tavrin::Input
