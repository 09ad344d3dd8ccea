#pragma once

#include "engine/core/Ref.h"
#include "workshop/hud/ITextWidget.h"

#include <vector>

namespace Tavrin::UI {

/// Shows refusals and hints to the player.
class ITextConsoleController {
public:
    virtual ~ITextConsoleController() = default;

    virtual void HideText() = 0;
    /// Shows them on one line, each followed by a space.
    virtual void ShowText(const std::vector<std::string>& messages) = 0;
    virtual void ShowText(const std::string& message) = 0;
};

class InformationConsoleController : public engine::Tracked, public ITextConsoleController {
public:
    explicit InformationConsoleController(ITextWidget& textWidget);

    void HideText() override { _textWidget->HideText(); }
    void ShowText(const std::vector<std::string>& messages) override;
    void ShowText(const std::string& message) override { _textWidget->ShowText(message); }

private:
    engine::Ref<ITextWidget> _textWidget;
};

}  // namespace Tavrin::UI
