#pragma once

#include "engine/ui/Label.h"
#include "workshop/hud/ITextWidget.h"

namespace Tavrin::UI {

/// A line of text that stays until it is replaced.
class TextTipWidget : public engine::Component, public ITextWidget {
public:
    engine::Ref<engine::ui::Label> _textMesh;
    FIELDS(TextTipWidget, _textMesh)

    void ShowText(const std::string& text) override { _textMesh->SetText(text); }
    void HideText() override { _textMesh->SetText({}); }

private:
    void OnCreate() override { HideText(); }
};

}  // namespace Tavrin::UI
