#pragma once

#include <string>

namespace engine {

/// A key by its place on the keyboard, whatever the layout prints on it.
enum class Key {
    // clang-format off
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Enter, Escape, Backspace, Tab, Space, Minus, Equals, LeftBracket, RightBracket, Backslash,
    Semicolon, Quote, Backquote, Comma, Period, Slash, CapsLock,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Insert, Home, PageUp, Delete, End, PageDown, RightArrow, LeftArrow, DownArrow, UpArrow,
    LeftCtrl, LeftShift, LeftAlt, RightCtrl, RightShift, RightAlt,
    Count
    // clang-format on
};

/// The keys as they stand in this frame.
namespace Keyboard {

bool Held(Key key);
/// Went down in this frame, even if it is up again already.
bool Pressed(Key key);
bool Released(Key key);
/// Pressed, or repeated by being held: for editing text.
bool Repeated(Key key);

/// While text is being entered the keys type and drive no action. A phone shows its keyboard.
void SetTextEntry(bool on);
bool IsEnteringText();
/// What was typed in this frame.
const std::string& TypedText();

}  // namespace Keyboard
}  // namespace engine
