/*
 * Wraps each input report in a function and hands it to Devices::Queue, so the device state is not
 * touched during the call. The functions capture by value, because the caller's arguments may be
 * gone when they run. Text, scrolling and mouse movement add up over several reports, while
 * positions and gamepad values keep the latest.
 */
#include "engine/input/InputFeed.h"

#include "engine/input/Controls.h"
#include "engine/input/Devices.h"

namespace engine::InputFeed {

void SetKey(Key key, bool down) {
    Devices::Queue([=](Devices& devices) { devices.keys.at(static_cast<int>(key)).Set(down); });
}

void Type(std::string text) {
    Devices::Queue([text = std::move(text)](Devices& devices) { devices.typedText += text; });
}

void MoveMouse(Vec2 position, Vec2 delta) {
    Devices::Queue([=](Devices& devices) {
        devices.mousePosition = position;
        // Reports of 3 and then 2 pixels add 5 to the movement, while the position is simply the
        // later one.
        devices.mouseDelta += delta;
        devices.MovePointer(Devices::MouseSource, position);
    });
}

void SetMouseButton(MouseButton button, bool down) {
    Devices::Queue([=](Devices& devices) {
        devices.mouseButtons.at(static_cast<int>(button)).Set(down);
        // Only the left button makes a pointer; the others just change their button state.
        if (button != MouseButton::Left)
            return;
        // The release is handled before the lock is looked at, so a press begun with a free cursor
        // still ends if the cursor has been locked meanwhile.
        if (!down)
            devices.EndPointer(Devices::MouseSource);
        else if (Cursor::lock != CursorLock::Locked)
            devices.BeginPointer(Devices::MouseSource, devices.mousePosition);
    });
}

void Scroll(Vec2 notches) {
    Devices::Queue([=](Devices& devices) { devices.scroll += notches; });
}

void PressFinger(std::int64_t finger, Vec2 position) {
    Devices::Queue([=](Devices& devices) { devices.BeginPointer(finger, position); });
}

void MoveFinger(std::int64_t finger, Vec2 position) {
    Devices::Queue([=](Devices& devices) { devices.MovePointer(finger, position); });
}

void LiftFinger(std::int64_t finger) {
    Devices::Queue([=](Devices& devices) { devices.EndPointer(finger); });
}

void SetGamepadControl(std::string_view control, float value) {
    // The name is copied into a string, since a view could outlive its text.
    Devices::Queue([name = std::string(control), value](Devices& devices) {
        GamepadControlState& state = devices.gamepad[name];
        state.value = value;
        // Compares the signed value, so an axis pushed the negative way does not count as a
        // pressed button.
        state.button.Set(value >= Controls::PressPoint);
    });
}

void SetGamepadLayout(std::string layout) {
    Devices::Queue([layout = std::move(layout)](Devices& devices) { devices.gamepadLayout = layout; });
}

// Drops the control entries but keeps the layout name; the next SetGamepadControl makes its entry
// anew.
void ReleaseGamepad() {
    Devices::Queue([](Devices& devices) { devices.gamepad.clear(); });
}

void SetAcceleration(Vec3 gravity) {
    Devices::Queue([=](Devices& devices) {
        devices.hasAccelerometer = true;
        devices.acceleration = gravity;
    });
}

// Queued like the other reports rather than applied at once.
void ReleaseAll() {
    Devices::Queue(&Devices::ReleaseAll);
}

}  // namespace engine::InputFeed
