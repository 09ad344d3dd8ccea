#pragma once

// The state behind Keyboard, Mouse, Pointers and Controls. Only the input layer includes this.

#include "engine/core/Event.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Pointers.h"

#include <array>
#include <map>

namespace engine {

struct ButtonState {
    bool held = false;
    bool pressed = false;
    bool released = false;
    bool repeated = false;

    void Set(bool down);
    void BeginFrame() { *this = {.held = held}; }
    /// A tap shorter than a frame still counts for one frame.
    bool IsDown() const { return held || pressed; }
};

struct GamepadControlState {
    float value = 0;
    ButtonState button;
};

class Devices {
public:
    static Devices& Get();
    /// Raised once a frame, when the devices have been read.
    static Event<>& Updated();

    std::array<ButtonState, static_cast<int>(Key::Count)> keys;
    std::string typedText;
    bool enteringText = false;

    std::array<ButtonState, 3> mouseButtons;
    Vec2 mousePosition;
    Vec2 mouseDelta;
    Vec2 scroll;

    std::vector<Pointer> pointers;
    Vec2 primaryPosition;  ///< of the oldest pointer; it stays when that lifts

    std::map<std::string, GamepadControlState, std::less<>> gamepad;
    std::string gamepadLayout = "Gamepad";

    bool hasAccelerometer = false;
    bool accelerometerEnabled = false;
    Vec3 acceleration;

    /// Keeps a change for the start of the next frame.
    static void Queue(std::function<void(Devices&)> change);

    static constexpr std::int64_t MouseSource = INT64_MIN;
    void BeginPointer(std::int64_t source, Vec2 position);
    void MovePointer(std::int64_t source, Vec2 position);
    void EndPointer(std::int64_t source);
    void ReleaseAll();

private:
    void Update();
    void ForgetLastFrame();
    Pointer* PointerOf(std::int64_t source);

    std::vector<std::function<void(Devices&)>> _queued;
    std::map<std::int64_t, int> _pointerIds;  ///< by finger
    int _lastPointerId = 0;
};

}  // namespace engine
