#pragma once

#include "engine/math/Vector.h"

#include <string>

struct SDL_Window;

namespace engine {

/// The game's window, with a current OpenGL ES 3 context. It starts and stops SDL's video, and Graphics with it.
class Window {
public:
    struct Options {
        std::string title;
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        /// Draws with no display, whatever SDL_VIDEODRIVER says.
        bool offscreen = false;
    };

    /// Throws, with one clear line, when there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// The drawable area. On a high-DPI display it is larger than PointSize.
    Vec2 PixelSize() const;
    /// The size in the units of SDL's mouse events.
    Vec2 PointSize() const;
    /// Shows what the frame drew, once it is finished.
    void Present();
    SDL_Window* Handle() const { return _window; }

private:
    void Open(const Options& options);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _offscreen = false;
};

}  // namespace engine
