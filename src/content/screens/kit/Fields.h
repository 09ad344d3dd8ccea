#pragma once

#include "content/screens/kit/Texts.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"

namespace Tavrin::Kit {

/// A line of an options page, with its name at the left. Add the control to it.
engine::Object& AddSetting(engine::Object& column, std::string name, const Words& label, std::string_view icon = {});

struct ToggleLook {
    bool on = false;
    ui::Placement at;
};

/// Draws a switch in an object, and answers the mark that makes it look on. For a button whose owner shows the mark.
engine::Object& AddSwitchFace(engine::Object& control, const ui::Placement& at = {});

template <class Toggle = ui::Toggle>
Toggle& AddToggle(engine::Object& parent, std::string name, const ToggleLook& look = {}) {
    engine::Object& object = ui::AddBox(parent, std::move(name));
    Toggle& toggle = object.Add<Toggle>();
    toggle.onMark = AddSwitchFace(object, look.at);
    toggle.SetOnSilently(look.on);
    return toggle;
}

struct SliderLook {
    float min = 0;
    float max = 1;
    float value = 0;
    bool wholeNumbers = false;
    ui::Direction direction = ui::Direction::Horizontal;
    engine::Color color = Palette::Amber;
    ui::Placement at;  ///< by default 320 long
};

ui::Slider& AddSlider(engine::Object& parent, std::string name, const SliderLook& look = {});

struct DropdownLook {
    std::vector<Words> options;
    int value = 0;
    ui::Placement at;  ///< by default 320 wide
};

ui::Dropdown& AddDropdown(engine::Object& parent, std::string name, const DropdownLook& look);

struct TextFieldLook {
    Words placeholder;
    int characterLimit = 20;
    ui::Placement at;
};

ui::TextField& AddTextField(engine::Object& parent, std::string name, const TextFieldLook& look = {});

}  // namespace Tavrin::Kit
