/*
 * Gives buttons and toggles setters that return the control itself, both using one helper that
 * finds the label on first use and keeps it.
 */
#include "foundation/commons/widgets/BaseControls.h"

using namespace engine;

namespace BrellumCommons::GuiSystem {

namespace {

void SetCaption(const Object& control, Ref<ui::Label>& label, std::string_view text) {
    // Inactive labels count too, so a caption can be set while its object is hidden.
    if (!label)
        label = control.GetInChildren<ui::Label>(Inactive::Include);
    if (label)
        label->SetText(text);
    else
        Log::Error(Format("Text was set on a button without a label component:\n{0}", text));
}

}  // namespace

BaseButton& BaseButton::SetText(std::string_view text) {
    SetCaption(Owner(), _label, text);
    return *this;
}

// Without a target graphic this does nothing, and logs nothing.
BaseButton& BaseButton::SetColor(Color color) {
    if (targetGraphic)
        targetGraphic->color = color;
    return *this;
}

BaseToggle& BaseToggle::SetText(std::string_view text) {
    SetCaption(Owner(), _label, text);
    return *this;
}

}  // namespace BrellumCommons::GuiSystem
