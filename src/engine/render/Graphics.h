#pragma once

#include "engine/core/Event.h"
#include "engine/render/DrawList.h"

#include <string>

namespace engine {

/// Pixels read back from the graphics card.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  ///< the bottom row first

    /// From the lower left.
    Color At(int x, int y) const;
    /// Throws when the file can't be written.
    void SavePng(const std::string& path) const;
};

/// Turns the scene into pictures. The game runs just the same when this is never started.
namespace Graphics {

/// Needs a current OpenGL ES 3 context, which a Window gives. It may be called at any time between frames.
void Start();
/// Frees all that is on the graphics card. Call it before the context goes.
void Stop();
bool IsStarted();

/// Whether each frame ends by drawing into the window, at Screen::size. On after Start.
void SetDrawsEveryFrame(bool draws);
/// Prepares the shaders now, so that their first use causes no hitch.
void WarmUp();
/// Draws the scene as it stands, at Screen::size whatever the window's size, and reads it back. No time passes.
Picture Capture();

/// Gives drawing, and the cameras' events, their turn in the frame. Start and the cameras call it.
void JoinLoop();

/// Asks for what lies over the world, each time the screen is drawn.
inline Event<DrawList&> DrawingOverlay;

/// What the last picture took, with its shadows and textures.
struct Statistics {
    int drawCalls = 0;
    int triangles = 0;
    int newPrograms = 0;  ///< compiled for it, each a hitch with a software driver
    /// Those of them that the warm-up did not draw in any context: a software driver compiles them from nothing.
    int unforeseenPrograms = 0;
};
Statistics LastStatistics();

}  // namespace Graphics
}  // namespace engine
