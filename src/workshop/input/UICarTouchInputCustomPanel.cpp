/*
 * Shows the driving panel and passes its buttons and look zone on as car input events, from Enable
 * until Disable.
 */
#include "workshop/input/UICarTouchInputCustomPanel.h"

#include "workshop/hud/SafeAreaUtil.h"
#include "workshop/input/NewTouchZone.h"
#include "workshop/input/UIButton.h"

using namespace engine;

namespace Tavrin::Input {

void UICarTouchInputCustomPanel::Enable() {
    _exitModeBtn->ButtonClickOutputEvent.Add(this, [this] { ExitModeReceived(); });
    _changeCameraBtn->ButtonClickOutputEvent.Add(this, [this] { ChangeCameraReceived(); });
    _touchZone->DeltaRotationReceived.Add(this, [this](Vec2 delta) { RotationReceived(delta); });
    Owner().SetActive(true);
    // Fitted at each Enable, since the safe area can change while the panel is hidden, for example
    // when the screen turns.
    UI::SafeAreaUtil::ApplyTo(Owner().Get<ui::Box>());
}

void UICarTouchInputCustomPanel::Disable() {
    _exitModeBtn->ButtonClickOutputEvent.RemoveAll(this);
    _changeCameraBtn->ButtonClickOutputEvent.RemoveAll(this);
    _touchZone->DeltaRotationReceived.RemoveAll(this);
    Owner().SetActive(false);
}

void UICarTouchInputCustomPanel::ExitPossible(bool isPossible) {
    // Enable does not touch this button's state, so the last choice holds when the panel is shown
    // again.
    _exitModeBtn->Owner().SetActive(isPossible);
}

}  // namespace Tavrin::Input
