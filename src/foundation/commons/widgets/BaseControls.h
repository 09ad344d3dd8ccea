#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"

namespace BrellumCommons::GuiSystem {

/// A button with chainable setters. Its label is on its own object or below.
class BaseButton : public engine::ui::Button {
public:
    BaseButton& SetText(std::string_view text);
    BaseButton& SetColor(engine::Color color);

private:
    engine::Ref<engine::ui::Label> _label;
};

/// A toggle with a chainable caption.
class BaseToggle : public engine::ui::Toggle {
public:
    BaseToggle& SetText(std::string_view text);

private:
    engine::Ref<engine::ui::Label> _label;
};

}  // namespace BrellumCommons::GuiSystem
