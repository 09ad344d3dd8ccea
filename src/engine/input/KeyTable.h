#pragma once

#include "engine/input/Keyboard.h"

#include <optional>
#include <string_view>

/// The names and the hardware codes of the keys.
namespace engine::KeyTable {

/// As in a control's path: "leftShift".
std::string_view ControlName(Key key);
/// The code of the USB keyboard standard, which is also SDL's scancode.
int Scancode(Key key);
std::optional<Key> FromScancode(int scancode);

}  // namespace engine::KeyTable
