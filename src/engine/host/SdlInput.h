#pragma once

#include "engine/input/Pointers.h"

union SDL_Event;

namespace engine {

class Window;

/// Passes SDL's input events on to the input layer, and the game's wishes for the cursor and for text entry back.
class SdlInput {
public:
    /// Starts listening to the system's pads and its accelerometer.
    static void OpenDevices();
    static bool HasTouchScreen();

    /// `pixelsPerPoint` scales mouse positions on a high-DPI display.
    void Deliver(const SDL_Event& event, Vec2 pixelsPerPoint);
    /// While the application is paused the cursor is free.
    void ApplyWishes(const Window& window, bool paused);

private:
    CursorLock _lock = CursorLock::None;
    bool _enteringText = true;  ///< as SDL starts
};

}  // namespace engine
