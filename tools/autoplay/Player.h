#pragma once

#include "autoplay/Target.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointers.h"

#include <map>

namespace engine {
class Host;
class Window;
struct Picture;
}  // namespace engine

namespace autoplay {

enum class Input { Touch, Keyboard };

struct Launch {
    /// Loaded after the usual start. By default the game is left where its start leads.
    std::string scene;
    /// Builds a scene of one's own, which is loaded instead of the usual start. The game's resources are there.
    std::function<void()> stage;
    Input input = Input::Touch;
    engine::Vec2 size{1280, 720};
    std::string locale = "en_US";
    std::uint64_t seed = 1;
    float frameTime = 1.f / 30;
};

/// A finger that is on the screen.
enum class Finger {};

/// A player made of code. It starts the real game at a fixed frame time, and acts only through the events that SDL
/// would deliver. Nothing is drawn but the pictures that it takes. What it cannot do, it throws as a Failure.
class Player {
public:
    explicit Player(std::string dataFolder);
    /// Quits the game, if it is running.
    ~Player();

    /// Returns when the scene has run its first frames. A process can start the game only once.
    void Start(const Launch& launch = {});
    /// As when the window is closed.
    void Quit();

    // Time, in unscaled seconds. All other actions that take time run frames as well.

    float FrameTime() const { return _frameTime; }
    void RunFrames(int count = 1);
    void Wait(float seconds);
    /// False when the condition has not come true in time.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, float seconds = 10);
    /// As WaitUntil, but fails, naming `what`.
    void Await(std::string_view what, const std::function<bool()>& condition, float seconds = 10);
    void AwaitScene(std::string_view name, float seconds = 10);
    /// Until the control can be pressed.
    void AwaitControl(const Target& control, float seconds = 10);

    // Touch

    void Tap(const Target& target);
    void Hold(const Target& target, float seconds);
    /// Presses, moves evenly by so many pixels, and lifts.
    void Drag(const Target& target, engine::Vec2 by, float seconds = 0.3f);

    // Single events, which the game sees in its next frame. Any number of fingers and keys may be down.

    Finger Press(const Target& target);
    void MoveTo(Finger finger, engine::Vec2 position);
    void MoveBy(Finger finger, engine::Vec2 pixels) { MoveTo(finger, PositionOf(finger) + pixels); }
    void Lift(Finger finger);
    engine::Vec2 PositionOf(Finger finger) const { return _fingers.at(finger); }
    void SetKey(engine::Key key, bool down);
    void SetMouseButton(engine::MouseButton button, bool down);
    void MoveMouseBy(engine::Vec2 pixels);
    void TurnWheel(float notches);
    /// By SDL's names: "a", "start", "dpup", "leftx", "lefty" (positive is down), "righttrigger".
    void SetPad(const std::string& control, float value);
    /// `sideways` is gravity along the screen's x in g: positive lowers the right edge.
    void Tilt(float sideways);

    // Keys and mouse

    void TapKey(engine::Key key);
    void HoldKey(engine::Key key, float seconds);
    void Type(std::string_view text);
    void Click(const Target& target);

    // The window

    /// Losing the focus pauses the application: no frames run until it is back.
    void SetFocus(bool focused);
    void Resize(engine::Vec2 size);

    // Looking

    /// Whether a visible label contains the text.
    bool Reads(std::string_view text) const;
    bool Sees(const Target& element) const { return element.IsVisible(); }
    engine::Picture Look();
    /// Writes a PNG file, making its folder if need be.
    void Screenshot(const std::string& path);

private:
    std::string _dataFolder;
    std::unique_ptr<engine::Host> _host;
    std::unique_ptr<engine::Window> _darkroom;  ///< opened for the first picture
    float _frameTime = 0;
    std::map<Finger, engine::Vec2> _fingers;
    int _lastFinger = 0;
    engine::Vec2 _mouse;
};

}  // namespace autoplay
