/*
 * Passes messages on to a text widget, which is cleared on construction.
 */
#include "workshop/hud/InformationConsoleController.h"

namespace Tavrin::UI {

InformationConsoleController::InformationConsoleController(ITextWidget& textWidget) : _textWidget(textWidget) {
    textWidget.HideText();
}

void InformationConsoleController::ShowText(const std::vector<std::string>& messages) {
    std::string text;
    // "Need" and "wrench" give "Need wrench "; an empty list gives an empty text, which is still
    // shown.
    for (const std::string& message : messages)
        text += message + ' ';
    _textWidget->ShowText(text);
}

}  // namespace Tavrin::UI
