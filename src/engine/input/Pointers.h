#pragma once

#include "engine/math/Vector.h"

#include <vector>

// Positions and movements are in pixels, with the origin at the lower left.

namespace engine {

/// One press of a finger or of the left mouse button, from the frame in which it begins to the one in which it ends.
struct Pointer {
    int id = 0;  ///< never used for another press
    bool isMouse = false;
    Vec2 position;
    Vec2 pressPosition;
    Vec2 delta;             ///< all of this frame's movement
    bool began = false;     ///< in this frame; a quick tap begins and ends in the same one
    bool ended = false;     ///< in this frame
    bool canceled = false;  ///< ended because the application lost the focus: not a click
};

namespace Pointers {

/// Oldest first. While the cursor is locked the mouse makes none.
const std::vector<Pointer>& All();

}  // namespace Pointers

enum class MouseButton { Left, Right, Middle };

namespace Mouse {

Vec2 Position();
Vec2 Delta();
/// Notches turned in this frame; y is positive away from the player.
Vec2 Scroll();
/// In this frame.
bool Pressed(MouseButton button);

}  // namespace Mouse

enum class CursorLock {
    None,
    Locked,    ///< hidden and held still; only the movement counts
    Confined,  ///< kept inside the window
};

/// What the game wants of the mouse cursor. The host carries it out.
struct Cursor {
    static inline CursorLock lock = CursorLock::None;
    static inline bool visible = true;
};

}  // namespace engine
