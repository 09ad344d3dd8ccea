#pragma once

#include "engine/host/SdlInput.h"
#include "engine/host/Window.h"
#include "engine/scene/Loop.h"

#include <memory>
#include <optional>

struct SDL_WindowEvent;

namespace engine {

class AudioOutput;

/// The running program: it starts the main loop, feeds it SDL's events and frames, and stops it when destroyed.
class Host {
public:
    struct Options {
        Window::Options window;
        Loop::Options loop;
        std::optional<bool> touchInput;     ///< by default, whether there is a touch screen
        std::optional<std::string> locale;  ///< by default the system's
        /// No window, sound or devices: only the events that are pushed into SDL's queue arrive.
        bool headless = false;
    };

    /// Throws, with one clear line, when there is no display or another game holds the data folder.
    explicit Host(const Options& options);
    ~Host();

    /// Runs frames at the target rate until the application quits.
    void Run();
    /// Takes in the waiting events, then runs one frame that took `seconds`, unless the application is paused.
    void Frame(float seconds);
    bool IsPaused() const { return _paused; }

private:
    /// Keeps SDL running for as long as it lives.
    struct Sdl {
        explicit Sdl(bool catchSignals);
        ~Sdl();
    };

    void PumpEvents();
    void Handle(const SDL_Event& event);
    void HandleWindow(const SDL_WindowEvent& event);
    void SetPaused(bool paused);
    void RunAndShowFrame(float seconds);
    int FrameRate() const;

    Sdl _sdl;
    std::unique_ptr<Window> _window;
    std::unique_ptr<AudioOutput> _speakers;
    SdlInput _input;
    bool _paused = false;
    bool _needsRepaint = false;
};

}  // namespace engine
