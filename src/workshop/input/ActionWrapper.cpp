/*
 * Describes two input assets as JSON and builds a wrapper around each. The base class parses the
 * text, and the accessors in the header then look actions up by name. Those accessors dereference
 * the result unchecked, so an action renamed here must be renamed there too.
 */
#include "workshop/input/ActionWrapper.h"

namespace Tavrin::Input {
namespace {

constexpr std::string_view TouchControlJson = R"({"name": "TouchControl", "maps": [{"name": "Player", "actions": [
    {"name": "TouchDelta", "kind": "PassThrough", "expects": "Vector2", "bindings": [{"path": "Touchscreen/delta"}]},
    {"name": "TouchStart", "kind": "Button", "bindings": [{"path": "Touchscreen/press"}]},
    {"name": "TouchPosition", "kind": "PassThrough", "expects": "Vector2", "bindings": [
        {"path": "Touchscreen/position"}]}]}]})";

// The scale on Look flips y: a mouse delta of (3, 5) comes out as (3, -5). AltInteraction has two
// bindings, so either key sets it off.
constexpr std::string_view KeyboardAndMouseJson = R"({"name": "KeyboardAndMouse", "maps": [{"name": "Player",
    "actions": [
        {"name": "Move", "kind": "PassThrough", "expects": "Vector2", "bindings": [
            {"composite": "Vector2", "name": "WASD", "group": "KeyboardMouse", "parts": [
                {"name": "up", "path": "Keyboard/w"}, {"name": "down", "path": "Keyboard/s"},
                {"name": "left", "path": "Keyboard/a"}, {"name": "right", "path": "Keyboard/d"}]}]},
        {"name": "Look", "kind": "PassThrough", "expects": "Vector2", "bindings": [
            {"path": "Mouse/delta", "group": "KeyboardMouse", "processors": {"scale": [1, -1]}}]},
        {"name": "Interaction", "kind": "Button", "bindings": [{"path": "Keyboard/e"}]},
        {"name": "Crouch", "kind": "Button", "bindings": [{"path": "Keyboard/ctrl"}]},
        {"name": "AltInteraction", "kind": "Button", "bindings": [{"path": "Keyboard/q"}, {"path": "Keyboard/f"}]}]}]})";

}  // namespace

TouchControl::TouchControl() : ActionWrapper(TouchControlJson) {}

KeyboardAndMouse::KeyboardAndMouse() : ActionWrapper(KeyboardAndMouseJson) {}

}  // namespace Tavrin::Input
