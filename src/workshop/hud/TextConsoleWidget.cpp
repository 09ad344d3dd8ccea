/*
 * Shows a text and clears it after a delay, unless a later show or hide has come in between.
 */
#include "workshop/hud/TextConsoleWidget.h"

using namespace engine;

namespace Tavrin::UI {
namespace {

constexpr float ShortestShow = 0.01f;  ///< seconds

}  // namespace

void TextConsoleWidget::ShowText(const std::string& text) {
    if (!_textMesh)
        return;
    _textMesh->SetText(text);
    HideLater(++_showVersion);
}

void TextConsoleWidget::HideText() {
    if (_textMesh)
        _textMesh->SetText({});
    ++_showVersion;
}

Task<> TextConsoleWidget::HideLater(int version) {
    co_await Seconds(Max(_showingDuration, ShortestShow));
    // Two quick shows give versions 1 and 2; the first timer finds 2 and leaves the newer text
    // alone.
    if (version == _showVersion)
        HideText();
}

}  // namespace Tavrin::UI
