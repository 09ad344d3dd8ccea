/*
 * Translates keys to control names through a table in enum order, and to scancodes by counting
 * from the start of a run. FromScancode searches with Scancode itself, so both directions rest on
 * the same runs. A new key needs its name at the same position and must keep its run in step; the
 * static_assert notices only a wrong count.
 */
#include "engine/input/KeyTable.h"

#include <SDL_scancode.h>

namespace engine::KeyTable {
namespace {

// clang-format off
constexpr std::string_view Names[] = {
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "1", "2", "3", "4", "5", "6", "7", "8", "9", "0",
    "enter", "escape", "backspace", "tab", "space", "minus", "equals", "leftBracket", "rightBracket", "backslash",
    "semicolon", "quote", "backquote", "comma", "period", "slash", "capsLock",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "insert", "home", "pageUp", "delete", "end", "pageDown", "rightArrow", "leftArrow", "downArrow", "upArrow",
    "leftCtrl", "leftShift", "leftAlt", "rightCtrl", "rightShift", "rightAlt",
};
// clang-format on
static_assert(std::size(Names) == static_cast<int>(Key::Count));

/// From each of these keys on, the keys and their codes run in step. The last run comes first.
constexpr std::pair<Key, int> Runs[] = {
    {Key::RightCtrl, SDL_SCANCODE_RCTRL},
    {Key::LeftCtrl, SDL_SCANCODE_LCTRL},
    {Key::Insert, SDL_SCANCODE_INSERT},
    {Key::Semicolon, SDL_SCANCODE_SEMICOLON},
    {Key::A, SDL_SCANCODE_A},
};

}  // namespace

std::string_view ControlName(Key key) {
    return Names[static_cast<int>(key)];
}

// Finds the last run that starts at or before the key, then adds the distance: F1 is 7 places
// after Semicolon, so 51 + 7 = 58. The run at A, the first key, ensures a match, so the result can
// be dereferenced.
int Scancode(Key key) {
    const auto [first, code] = *std::ranges::find_if(Runs, [key](const auto& run) { return run.first <= key; });
    return code + static_cast<int>(key) - static_cast<int>(first);
}

// Keypad Enter and the Android back button have no Key of their own and stand in for Enter and
// Escape. Codes outside the table give none.
std::optional<Key> FromScancode(int scancode) {
    if (scancode == SDL_SCANCODE_KP_ENTER)
        return Key::Enter;
    if (scancode == SDL_SCANCODE_AC_BACK)
        return Key::Escape;
    for (int index = 0; index < static_cast<int>(Key::Count); ++index) {
        if (Scancode(static_cast<Key>(index)) == scancode)
            return static_cast<Key>(index);
    }
    return std::nullopt;
}

}  // namespace engine::KeyTable
