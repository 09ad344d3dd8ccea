/*
 * Groups the on-foot screen's widgets under one object, which is switched on and off as a whole.
 */
#pragma once

#include "engine/scene/Object.h"

namespace Tavrin::UI {

class FPSInputVisualChangerView;
class TextConsoleWidget;
class TextTipWidget;

/// What the on-foot player sees over the world.
class FpsHudView : public engine::Component {
public:
    // The type is qualified because the field takes the same name; in FIELDS the bare name means
    // the field.
    engine::Ref<UI::TextTipWidget> TextTipWidget;
    engine::Ref<TextConsoleWidget> TextConsoleTip;
    engine::Ref<FPSInputVisualChangerView> InputVisualChangerView;
    FIELDS(FpsHudView, TextTipWidget, TextConsoleTip, InputVisualChangerView)

    void Show() { Owner().SetActive(true); }
    void Hide() { Owner().SetActive(false); }
};

}  // namespace Tavrin::UI
