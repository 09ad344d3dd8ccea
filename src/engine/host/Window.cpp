#include "engine/host/Window.h"

#include "engine/render/Graphics.h"

#include <SDL.h>
#include <epoxy/gl.h>

namespace engine {
namespace {

constexpr int LeastWidth = 480;
constexpr int LeastHeight = 270;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

bool DriverIs(std::string_view name) {
    return SDL_GetCurrentVideoDriver() == name;
}

void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // The world is drawn into a picture of its own, which has the depth.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace

Window::Window(const Options& options) {
    if (options.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        Fail("There is no display to open a window on");
    try {
        Open(options);
    } catch (...) {
        Close();
        throw;
    }
}

Window::~Window() {
    Close();
}

void Window::Open(const Options& options) {
    // With no display SDL falls back on a driver that shows nothing. That is only wanted when it was asked for.
    _offscreen = DriverIs("offscreen") || DriverIs("dummy");
    const char* wanted = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (_offscreen && (!wanted || !*wanted))
        throw std::runtime_error("There is no display to open a window on");

    AskForContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!_window)
        Fail("Could not open a window");
    SDL_SetWindowMinimumSize(_window, std::min(LeastWidth, options.width), std::min(LeastHeight, options.height));

    _context = SDL_GL_CreateContext(_window);
    if (!_context)
        Fail("The graphics driver does not offer OpenGL ES 3");
    SDL_GL_SetSwapInterval(1);
    Graphics::Start();
}

void Window::Close() {
    if (_context) {
        Graphics::Stop();
        SDL_GL_DeleteContext(_context);
    }
    if (_window)
        SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

Vec2 Window::PointSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

void Window::Present() {
    // With nothing to show the picture on, a swap would not wait for it.
    if (_offscreen)
        glFinish();
    else
        SDL_GL_SwapWindow(_window);
}

}  // namespace engine

#ifdef __has_feature
#if __has_feature(address_sanitizer)
// Mesa's driver keeps a few bytes in its globals, which the leak check takes for lost once the driver is unloaded.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
#endif
