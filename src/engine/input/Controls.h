#pragma once

#include "engine/math/Vector.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

enum class ControlType { Any, Button, Axis, Vector2 };

/// Something on a device that an action can be bound to, by the path "device/control":
///
///     Keyboard/     a..z 0..9 f1..f12 space enter escape tab upArrow leftShift ... and shift, ctrl, alt for either
///     side Mouse/        leftButton rightButton middleButton position delta delta/x delta/y scroll scroll/y
///     Touchscreen/  press position delta (the first finger, or the mouse in its place)
///     Gamepad/      buttonSouth buttonNorth buttonEast buttonWest start select leftShoulder leftTrigger leftStickPress
///                   leftStick leftStick/x leftStick/y leftStick/up leftStick/left ... (and right) dpad dpad/up ...
struct Control {
    std::string device;
    std::string name;
    std::string displayName;  ///< "Left Button"
    std::string shortName;    ///< "LMB"
    ControlType type = ControlType::Button;
    bool rebindable = true;      ///< an interactive rebind may pick it
    std::function<Vec2()> read;  ///< a button or an axis answers in x

    std::string Path() const { return device + "/" + name; }
};

namespace Controls {

inline constexpr float PressPoint = 0.5f;
inline constexpr std::string_view DualSenseLayout = "DualSenseGamepadHID";

std::span<const Control> All();
/// None for an unknown path.
const Control* Find(std::string_view path);

/// The layout of the device that has the control: "Keyboard", "Mouse", "Touchscreen", "Gamepad", "DualSenseGamepadHID".
std::string LayoutOf(const Control& control);
/// True of the layout itself too.
bool IsLayoutBasedOn(std::string_view layout, std::string_view base);

}  // namespace Controls
}  // namespace engine
