#pragma once

#include "engine/ui/Label.h"
#include "workshop/hud/ITextWidget.h"

namespace Tavrin::UI {

/// A line of text that clears itself after a while.
class TextConsoleWidget : public engine::Component, public ITextWidget {
public:
    engine::Ref<engine::ui::Label> _textMesh;
    float _showingDuration = 10;  ///< seconds of game time
    FIELDS(TextConsoleWidget, _textMesh, _showingDuration)

    void ShowText(const std::string& text) override;
    void HideText() override;

private:
    void OnCreate() override { HideText(); }

    engine::Task<> HideLater(int version);

    int _showVersion = 0;  ///< counts shows and hides, so that only the newest text's timer acts
};

}  // namespace Tavrin::UI
