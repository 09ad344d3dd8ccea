#pragma once

#include "engine/input/Keyboard.h"
#include "engine/input/Pointers.h"

#include <cstdint>
#include <string_view>

/// Where input comes in: the host reports what the devices do, and so may a test that has no host. It takes effect at
/// the start of the next frame. Positions are in pixels from the lower left.
namespace engine::InputFeed {

/// Pressing a key that is down repeats it.
void SetKey(Key key, bool down);
void Type(std::string text);

void MoveMouse(Vec2 position, Vec2 delta);
void SetMouseButton(MouseButton button, bool down);
void Scroll(Vec2 notches);

void PressFinger(std::int64_t finger, Vec2 position);
void MoveFinger(std::int64_t finger, Vec2 position);
void LiftFinger(std::int64_t finger);

/// `control` is a button such as "buttonSouth" or "dpad/up", a trigger, or an axis such as "leftStick/x".
void SetGamepadControl(std::string_view control, float value);
/// The layout of the pad in use: "Gamepad", or one that is based on it.
void SetGamepadLayout(std::string layout);
void ReleaseGamepad();

/// The first call also says that there is an accelerometer.
void SetAcceleration(Vec3 gravity);

/// Lets go of everything, as when the window loses the focus.
void ReleaseAll();

}  // namespace engine::InputFeed
