#pragma once

#include "engine/ui/Box.h"

// Questions about the canvas as the player sees it. Positions are pixels from the screen's lower left.

namespace engine::ui {

/// The rectangle around a box on the screen.
Rect ScreenRect(const Object& element);
/// A screen position in the element's own space.
Vec2 ScreenToLocal(const Object& element, Vec2 position);

/// The topmost object that catches a pointer there, or none.
Object* HitAt(Vec2 position);
/// Active on a canvas that shows, not faded out, and at least partly on the screen and inside what clips it.
bool IsVisible(const Object& element);
/// A point at which a press reaches the element or one of its children, its centre if possible. None when it is hidden
/// or covered.
std::optional<Vec2> PressPoint(const Object& element);

/// The texts of the visible labels, in drawing order.
std::vector<std::string> VisibleTexts();
/// A line for each visible label that is cut off by its box or the screen's edge, or that lacks a glyph, and for each
/// pair of labels on the screen whose texts run into each other.
std::vector<std::string> TextFaults();
/// A line for each pair of reachable controls that overlap, and for each that leaves the safe area.
std::vector<std::string> ControlFaults();

}  // namespace engine::ui
