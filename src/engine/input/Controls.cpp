/*
 * Builds one table of the controls that bindings can name, and looks them up by path. Each entry
 * carries a reader, a closure that fetches its value from Devices, Mouse or Pointers when it is
 * called, so the table itself holds no input state. The List functions fill the table on the first
 * call of All, and it stays unchanged from then on. Find hands out pointers into it, which
 * InputAction keeps and reads through.
 */
#include "engine/input/Controls.h"

#include "engine/input/Devices.h"
#include "engine/input/KeyTable.h"

#include <cctype>

namespace engine::Controls {
namespace {

using Reader = std::function<Vec2()>;

/// "leftStick/up" gives "Left Stick Up".
std::string Spelled(std::string_view name) {
    std::string words;
    for (const char letter : name) {
        // A capital or a slash starts a new word, and the first letter of a word is raised:
        // "delta/x" gives "Delta X".
        if (letter == '/' || std::isupper(letter))
            words += ' ';
        if (letter != '/')
            words += words.empty() || words.back() == ' ' ? static_cast<char>(std::toupper(letter)) : letter;
    }
    return words;
}

/// Lists the controls of one device.
struct DeviceList {
    std::vector<Control>& controls;
    std::string device;

    // The reference points into the growing vector, so it holds only until the next Add; callers
    // use it at once.
    Control& Add(const std::string& name, ControlType type, Reader read, const std::string& shortName = {}) {
        return controls.emplace_back(Control{.device = device,
                                             .name = name,
                                             .displayName = Spelled(name),
                                             .shortName = shortName.empty() ? Spelled(name) : shortName,
                                             .type = type,
                                             .read = std::move(read)});
    }

    Control& AddButton(const std::string& name, std::function<float()> read, const std::string& shortName = {}) {
        return Add(name, ControlType::Button, [read = std::move(read)] { return Vec2(read(), 0); }, shortName);
    }

    // Adds the whole vector and one axis for each component. The y axis is moved into x, where
    // axes answer: a stick at (0.3, -0.8) makes "/y" read (-0.8, 0).
    void AddVector(const std::string& name, const Reader& read, bool rebindable) {
        Add(name, ControlType::Vector2, read).rebindable = rebindable;
        Add(name + "/x", ControlType::Axis, [read] { return Vec2(read().x, 0); }).rebindable = rebindable;
        Add(name + "/y", ControlType::Axis, [read] { return Vec2(read().y, 0); }).rebindable = rebindable;
    }
};

bool IsKeyDown(Key key) {
    const Devices& devices = Devices::Get();
    // While text is being entered every key reads as up here, so typing moves no bound action;
    // `keys` itself is left untouched.
    return !devices.enteringText && devices.keys[static_cast<int>(key)].IsDown();
}

void ListKeyboard(DeviceList keyboard) {
    for (int index = 0; index < static_cast<int>(Key::Count); ++index) {
        const Key key = static_cast<Key>(index);
        keyboard.AddButton(std::string(KeyTable::ControlName(key)), [key] { return IsKeyDown(key); });
    }
    const auto addEitherSide = [&](const std::string& name, Key left, Key right) {
        // The left and right keys are listed on their own as well. Keeping the combined one out of
        // rebinding leaves the single key to be picked.
        keyboard.AddButton(name, [=] { return IsKeyDown(left) || IsKeyDown(right); }).rebindable = false;
    };
    addEitherSide("shift", Key::LeftShift, Key::RightShift);
    addEitherSide("ctrl", Key::LeftCtrl, Key::RightCtrl);
    addEitherSide("alt", Key::LeftAlt, Key::RightAlt);
}

void ListMouse(DeviceList mouse) {
    const auto button = [](MouseButton which) {
        return [which] { return Devices::Get().mouseButtons[static_cast<int>(which)].IsDown(); };
    };
    mouse.AddButton("leftButton", button(MouseButton::Left), "LMB");
    mouse.AddButton("rightButton", button(MouseButton::Right), "RMB");
    mouse.AddButton("middleButton", button(MouseButton::Middle), "MMB");
    mouse.AddVector("position", Mouse::Position, false);
    mouse.AddVector("delta", Mouse::Delta, false);
    mouse.AddVector("scroll", Mouse::Scroll, false);
}

void ListTouchscreen(DeviceList screen) {
    const auto isPressed = [] { return !Pointers::All().empty(); };
    screen.AddButton("press", isPressed).rebindable = false;
    screen.AddVector("position", [] { return Devices::Get().primaryPosition; }, false);
    // front() needs a pointer to be there, so the check comes first. With none the delta is zero,
    // while "position" keeps its last value.
    screen.AddVector("delta", [=] { return isPressed() ? Pointers::All().front().delta : Vec2(); }, false);
}

float GamepadValue(std::string_view name) {
    const auto& gamepad = Devices::Get().gamepad;
    const auto control = gamepad.find(name);
    // A control without an entry reads as 0. That is an ordinary state, since Devices::ReleaseAll
    // empties the map.
    return control == gamepad.end() ? 0 : control->second.value;
}

float GamepadButton(std::string_view name) {
    const auto& gamepad = Devices::Get().gamepad;
    const auto control = gamepad.find(name);
    return control != gamepad.end() && control->second.button.IsDown();
}

void ListGamepadSide(DeviceList& pad, const std::string& side, const std::string& initial) {
    const auto addButton = [&](const std::string& name, const std::string& shortName) {
        pad.AddButton(name, [name] { return GamepadButton(name); }, shortName);
    };
    addButton(side + "Shoulder", initial + "B");
    addButton(side + "StickPress", initial + "S Press");

    const std::string trigger = side + "Trigger";
    // A trigger is a button with an analog value. InputAction counts it as down from PressPoint,
    // so 0.4 is up and 0.6 is down.
    pad.AddButton(trigger, [trigger] { return GamepadValue(trigger); }, initial + "T");

    const std::string stick = side + "Stick";
    const Reader read = [x = stick + "/x", y = stick + "/y"] { return Vec2(GamepadValue(x), GamepadValue(y)); };
    pad.AddVector(stick, read, true);
    // Each half of an axis becomes a button that does not go negative: with y at -0.7, "up" reads
    // 0 and "down" reads 0.7.
    pad.AddButton(stick + "/up", [read] { return Max(read().y, 0); }, initial + "S Up");
    pad.AddButton(stick + "/down", [read] { return Max(-read().y, 0); }, initial + "S Down");
    pad.AddButton(stick + "/left", [read] { return Max(-read().x, 0); }, initial + "S Left");
    pad.AddButton(stick + "/right", [read] { return Max(read().x, 0); }, initial + "S Right");
}

void ListGamepad(DeviceList pad) {
    constexpr std::pair<const char*, const char*> Buttons[] = {
        {"buttonSouth", "A"},        {"buttonEast", "B"},          {"buttonWest", "X"},     {"buttonNorth", "Y"},
        {"start", "Start"},          {"select", "Select"},         {"dpad/up", "D-Pad Up"}, {"dpad/down", "D-Pad Down"},
        {"dpad/left", "D-Pad Left"}, {"dpad/right", "D-Pad Right"}};
    for (const auto& button : Buttons)
        pad.AddButton(button.first, [name = button.first] { return GamepadButton(name); }, button.second);

    const auto readDpad = [] {
        // Opposite directions cancel out, and a diagonal is shortened to length 1: right with up
        // gives about (0.71, 0.71).
        return Normalized(Vec2(GamepadButton("dpad/right") - GamepadButton("dpad/left"),
                               GamepadButton("dpad/up") - GamepadButton("dpad/down")));
    };
    pad.Add("dpad", ControlType::Vector2, readDpad, "D-Pad");
    ListGamepadSide(pad, "left", "L");
    ListGamepadSide(pad, "right", "R");
}

}  // namespace

std::span<const Control> All() {
    // The vector must not change once it is built, because InputAction holds pointers to its
    // elements.
    static const std::vector<Control> all = [] {
        std::vector<Control> controls;
        ListKeyboard({controls, "Keyboard"});
        ListMouse({controls, "Mouse"});
        ListTouchscreen({controls, "Touchscreen"});
        ListGamepad({controls, "Gamepad"});
        return controls;
    }();
    return all;
}

const Control* Find(std::string_view path) {
    const auto all = All();
    // The whole path must match, capitals included. A string is built for each control passed, so
    // a caller that reads every frame does better to keep the result.
    const auto control = std::ranges::find(all, path, &Control::Path);
    return control == all.end() ? nullptr : &*control;
}

std::string LayoutOf(const Control& control) {
    return control.device == "Gamepad" ? Devices::Get().gamepadLayout : control.device;
}

bool IsLayoutBasedOn(std::string_view layout, std::string_view base) {
    // The relation goes one way: DualSenseLayout counts as based on "Gamepad", but "Gamepad" is
    // not based on it.
    return layout == base || (base == "Gamepad" && layout == DualSenseLayout);
}

}  // namespace engine::Controls
