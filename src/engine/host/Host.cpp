/*
 * Sets up SDL, the window if there is one, the application's settings and the main loop, then
 * repeats a cycle of waiting, reading events, running a frame and presenting it. The paused flag
 * steers that cycle: focus and background events change it through SetPaused, which passes the
 * change on to input, sound and the loop. While it is set, Run only reads events, and runs a frame
 * of zero seconds when the window needs its picture again. Frame does one step without any
 * waiting.
 */
#include "engine/host/Host.h"

#include "engine/audio/AudioOutput.h"
#include "engine/core/Application.h"
#include "engine/host/FramePacer.h"
#include "engine/host/Locale.h"
#include "engine/input/InputFeed.h"
#include "engine/render/Graphics.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr int UnknownDisplayRate = 60;
/// How long a paused application sleeps between looks at its events.
constexpr int PausedNapMilliseconds = 50;

void SetScreenSize(Vec2 size) {
    Screen::size = size;
    Screen::safeArea = {{0, 0}, size};
}

bool IsMobilePlatform() {
    const std::string_view platform = SDL_GetPlatform();
    return platform == "Android" || platform == "iOS";
}

bool IsPlugging(const SDL_Event& event) {
    return event.type == SDL_CONTROLLERDEVICEADDED || event.type == SDL_CONTROLLERDEVICEREMOVED;
}

}  // namespace

Host::Sdl::Sdl(bool catchSignals) {
    // SDL turns SIGINT and SIGTERM into its quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, catchSignals ? "0" : "1");
    if (SDL_Init(SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(SDL_GetError());
}

// Host declares its Sdl member first, so this runs last, after the window and the speakers are
// gone.
Host::Sdl::~Sdl() {
    SDL_Quit();
}

Host::Host(const Options& options) : _sdl(!options.headless) {
    if (!options.headless)
        _window = std::make_unique<Window>(options.window);
    // The screen, platform, touch and language settings are filled in before Loop::Start, so that
    // whatever it runs can read them. Without a window, the size asked for stands in for the
    // screen.
    SetScreenSize(_window ? _window->PixelSize() : Vec2(options.window.width, options.window.height));
    Application::mobilePlatform = IsMobilePlatform();
    Application::touchInput = options.touchInput.value_or(_window && SdlInput::HasTouchScreen());
    Application::systemLanguage = Locale::LanguageOf(options.locale.value_or(Locale::OfSystem()));

    Loop::Start(options.loop);
    if (_window) {
        SdlInput::OpenDevices();
        Graphics::WarmUp();
        _speakers = AudioOutput::OpenSpeakers();
    }
}

Host::~Host() {
    // The body runs before the members are destroyed, so the loop stops while the window, the
    // speakers and SDL still exist.
    Loop::Stop();
}

void Host::Run() {
    FramePacer pacer;
    while (!Application::quitRequested) {
        if (_paused) {
            SDL_Delay(PausedNapMilliseconds);
            PumpEvents();
            // Otherwise the first frame after a pause would be told that the whole pause had gone
            // by.
            pacer.Restart();
        } else {
            Frame(pacer.WaitForFrame(FrameRate()));
        }
        // Nothing moves while paused, but a window that is uncovered or resized needs its picture again.
        if (std::exchange(_needsRepaint, false) && _paused)
            RunAndShowFrame(0);
    }
}

void Host::Frame(float seconds) {
    PumpEvents();
    // Tested after the events, since one of them may just have paused the application.
    if (!_paused)
        RunAndShowFrame(seconds);
}

void Host::RunAndShowFrame(float seconds) {
    Loop::Frame(seconds);
    if (_window) {
        _window->Present();
        // Comes after the frame, so that a change it made to the cursor or to text entry takes
        // effect at once.
        _input.ApplyWishes(*_window, _paused);
    }
}

int Host::FrameRate() const {
    if (Application::targetFrameRate > 0)
        return Application::targetFrameRate;
    SDL_DisplayMode mode{};
    if (_window)
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window->Handle()), &mode);
    // The rate is 0 without a window, or when SDL does not know it. WaitForFrame divides by the
    // result, so 0 must not get through.
    return mode.refresh_rate > 0 ? mode.refresh_rate : UnknownDisplayRate;
}

void Host::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
}

void Host::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
        return Application::Quit();
    case SDL_APP_WILLENTERBACKGROUND:
        return SetPaused(true);
    case SDL_APP_DIDENTERFOREGROUND:
        return SetPaused(false);
    case SDL_WINDOWEVENT:
        return HandleWindow(event.window);
    default:
        // Input is dropped during a pause, but a controller plugged in then must still be opened.
        // The ratio is pixels to a point: 1600 pixels across 800 points give 2.
        if (!_paused || IsPlugging(event))
            _input.Deliver(event, _window ? _window->PixelSize() / _window->PointSize() : Vec2(1));
    }
}

void Host::HandleWindow(const SDL_WindowEvent& event) {
    // Without a window, events with window ID 0 are the ones accepted.
    if (event.windowID != (_window ? SDL_GetWindowID(_window->Handle()) : 0))
        return;
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        SetScreenSize(_window ? _window->PixelSize() : Vec2(event.data1, event.data2));
        [[fallthrough]];
    case SDL_WINDOWEVENT_EXPOSED:
        _needsRepaint = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        return SetPaused(true);
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
        return SetPaused(false);
    }
}

void Host::SetPaused(bool paused) {
    // One switch away can bring several events, such as a lost focus and a minimised window; only
    // the first goes further.
    if (paused == std::exchange(_paused, paused))
        return;
    // Handle drops key releases during a pause, so a key held now would otherwise still count as
    // down afterwards.
    if (paused)
        InputFeed::ReleaseAll();
    if (_window)
        _input.ApplyWishes(*_window, paused);
    if (_speakers)
        _speakers->SetSuspended(paused);
    Loop::SetPaused(paused);
}

}  // namespace engine
