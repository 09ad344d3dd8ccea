/*
 * Shows a command's icon on its button, or hides the button for the Empty type. OnCreate turns the
 * configured pairs into the map that GetSprite searches.
 */
#include "workshop/hud/FPSInputVisualChangerView.h"

using namespace engine;

namespace Tavrin::UI {

void FPSInputVisualChangerView::SetMainInteractionCommandIcon(InputCommandTypes type) const {
    UpdateButtonImageWithCommandType(*_mainInteractionImg, type);
}

void FPSInputVisualChangerView::SetAltInteractionCommandIcon(InputCommandTypes type) const {
    UpdateButtonImageWithCommandType(*_altInteractionImg, type);
}

void FPSInputVisualChangerView::UpdateButtonImageWithCommandType(ui::Image& image, InputCommandTypes type) const {
    const bool hasCommand = type != InputCommandTypes::Empty;
    // Switches the whole button, not just the picture. The old sprite stays on a hidden one.
    image.Owner().Parent()->SetActive(hasCommand);
    if (hasCommand)
        image.sprite = GetSprite(type);
}

ui::Sprite FPSInputVisualChangerView::GetSprite(InputCommandTypes type) const {
    // Uses find because operator[] would insert missing types and cannot be called in a const
    // method.
    const auto found = _iconsMap.find(type);
    return found == _iconsMap.end() ? ui::Sprite() : found->second;
}

void FPSInputVisualChangerView::OnCreate() {
    for (const CommandSpritePair& pair : _commandIconMappings)
        _iconsMap[pair.CommandType] = pair.Icon;
}

}  // namespace Tavrin::UI
