#pragma once

#include "engine/ui/Image.h"
#include "workshop/player/commands/IInputCommand.h"

namespace Tavrin::UI {

struct CommandSpritePair {
    InputCommandTypes CommandType = InputCommandTypes::Empty;
    engine::ui::Sprite Icon;
};

/// The pictures on the two interaction buttons. A button, the picture's parent, hides while it has nothing to do.
class FPSInputVisualChangerView : public engine::Component {
public:
    std::vector<CommandSpritePair> _commandIconMappings;  ///< a later pair wins
    engine::Ref<engine::ui::Image> _mainInteractionImg;
    engine::Ref<engine::ui::Image> _altInteractionImg;
    FIELDS(FPSInputVisualChangerView, _commandIconMappings, _mainInteractionImg, _altInteractionImg)

    void SetMainInteractionCommandIcon(InputCommandTypes type) const;
    void SetAltInteractionCommandIcon(InputCommandTypes type) const;
    void UpdateButtonImageWithCommandType(engine::ui::Image& image, InputCommandTypes type) const;
    /// None for a type that the table lacks.
    engine::ui::Sprite GetSprite(InputCommandTypes type) const;

private:
    void OnCreate() override;

    std::map<InputCommandTypes, engine::ui::Sprite> _iconsMap;
};

}  // namespace Tavrin::UI
