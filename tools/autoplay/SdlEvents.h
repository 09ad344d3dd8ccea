#pragma once

#include "engine/input/Keyboard.h"
#include "engine/input/Pointers.h"

#include <string_view>

/// Puts into SDL's queue what a device would. Positions are pixels from the screen's lower left.
namespace autoplay::SdlEvents {

enum class Touch { Down, Move, Up };

void Finger(Touch touch, int finger, engine::Vec2 position);
void Key(engine::Key key, bool down);
void Text(std::string_view text);
void MouseMotion(engine::Vec2 position, engine::Vec2 delta);
void MouseButton(engine::MouseButton button, bool down, engine::Vec2 position);
void Wheel(float notches);
/// By SDL's names: the buttons "a", "start", "dpup" and so on, or the axes "leftx", "righttrigger" and so on.
void Pad(const std::string& control, float value);
void Gravity(engine::Vec3 gravity);
void Focus(bool focused);
void Resize(engine::Vec2 size);

}  // namespace autoplay::SdlEvents
