/*
 * Answers from the key and text state in Devices and keeps none of its own; SetTextEntry is the
 * one function here that writes to it.
 */
#include "engine/input/Keyboard.h"

#include "engine/input/Devices.h"

namespace engine::Keyboard {
namespace {

const ButtonState& StateOf(Key key) {
    return Devices::Get().keys.at(static_cast<int>(key));
}

}  // namespace

bool Held(Key key) {
    return StateOf(key).held;
}

bool Pressed(Key key) {
    return StateOf(key).pressed;
}

bool Released(Key key) {
    return StateOf(key).released;
}

bool Repeated(Key key) {
    return StateOf(key).repeated;
}

void SetTextEntry(bool on) {
    Devices::Get().enteringText = on;
}

bool IsEnteringText() {
    return Devices::Get().enteringText;
}

// Refers to the live text, so copy it to keep it past the frame.
const std::string& TypedText() {
    return Devices::Get().typedText;
}

}  // namespace engine::Keyboard
