/*
 * Reads pointers and mouse state straight from Devices, keeping nothing here.
 */
#include "engine/input/Pointers.h"

#include "engine/input/Devices.h"

namespace engine {
namespace {

const ButtonState& StateOf(MouseButton button) {
    return Devices::Get().mouseButtons.at(static_cast<int>(button));
}

}  // namespace

// The list is the live one: copy a Pointer, or remember its id, to follow it over frames.
const std::vector<Pointer>& Pointers::All() {
    return Devices::Get().pointers;
}

Vec2 Mouse::Position() {
    return Devices::Get().mousePosition;
}

Vec2 Mouse::Delta() {
    return Devices::Get().mouseDelta;
}

Vec2 Mouse::Scroll() {
    return Devices::Get().scroll;
}

bool Mouse::Pressed(MouseButton button) {
    return StateOf(button).pressed;
}

}  // namespace engine
