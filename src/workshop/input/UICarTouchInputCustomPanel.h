/*
 * Declares the driving panel, whose widgets are assigned as fields and must be set before it is
 * enabled.
 */
#pragma once

#include "engine/scene/Object.h"
#include "workshop/input/InputInterfaces.h"

namespace Tavrin::UI {
class TextConsoleWidget;
}

namespace Tavrin::Input {

// Declared only by name here; the source file includes the full types to reach their events.
class NewTouchZone;
class UIButton;

/// The driving touch panel: leaving, changing the camera and looking around the cabin.
class UICarTouchInputCustomPanel : public engine::Component, public ICarInput {
public:
    engine::Ref<UIButton> _exitModeBtn;
    engine::Ref<UIButton> _changeCameraBtn;
    engine::Ref<NewTouchZone> _touchZone;
    // Not used by the panel itself, only handed out through TipWidget.
    engine::Ref<UI::TextConsoleWidget> _tipWidget;
    FIELDS(UICarTouchInputCustomPanel, _exitModeBtn, _changeCameraBtn, _touchZone, _tipWidget)

    UI::TextConsoleWidget& TipWidget() const { return *_tipWidget; }

    void Enable() override;
    void Disable() override;
    void ExitPossible(bool isPossible) override;
};

}  // namespace Tavrin::Input
