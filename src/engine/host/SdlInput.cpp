/*
 * Translates SDL's events into calls on InputFeed, and carries the wishes about the cursor and
 * text entry back to SDL. Deliver picks a helper by event type, and the helpers convert to the
 * engine's terms: positions in pixels from the bottom left, y upward, and sticks in -1..1.
 * OpenDevices must run before controller and sensor events can come. ApplyWishes remembers the
 * last lock and text state, so that those SDL modes are switched only when they change.
 */
#include "engine/host/SdlInput.h"

#include "engine/core/Application.h"
#include "engine/host/Window.h"
#include "engine/input/Controls.h"
#include "engine/input/InputFeed.h"
#include "engine/input/KeyTable.h"

#include <SDL.h>

namespace engine {
namespace {

// In the order of SDL_GameControllerButton and SDL_GameControllerAxis.
constexpr std::string_view PadButtons[] = {"buttonSouth",     "buttonEast",   "buttonWest",    "buttonNorth",
                                           "select",          "guide",        "start",         "leftStickPress",
                                           "rightStickPress", "leftShoulder", "rightShoulder", "dpad/up",
                                           "dpad/down",       "dpad/left",    "dpad/right"};
constexpr std::string_view PadAxes[] = {"leftStick/x",  "leftStick/y", "rightStick/x",
                                        "rightStick/y", "leftTrigger", "rightTrigger"};

void DeliverKey(const SDL_KeyboardEvent& event) {
    // A scancode names a place on the keyboard, not a letter, so keys keep their places under
    // other layouts. Keys missing from the table are ignored.
    if (const std::optional<Key> key = KeyTable::FromScancode(event.keysym.scancode))
        InputFeed::SetKey(*key, event.type == SDL_KEYDOWN);
}

/// SDL counts from the top left.
Vec2 MousePosition(int x, int y, Vec2 pixelsPerPoint) {
    // On a screen 1200 pixels high with 2 pixels to a point, y = 100 becomes 1200 - 200 = 1000.
    return Vec2(0, Screen::size.y) + Vec2(x, -y) * pixelsPerPoint;
}

// Where SDL makes mouse events of a touch, or a touch of the mouse, only the real one counts.

void DeliverMotion(const SDL_MouseMotionEvent& event, Vec2 pixelsPerPoint) {
    if (event.which != SDL_TOUCH_MOUSEID)
        InputFeed::MoveMouse(MousePosition(event.x, event.y, pixelsPerPoint),
                             Vec2(event.xrel, -event.yrel) * pixelsPerPoint);
}

void DeliverButton(const SDL_MouseButtonEvent& event, Vec2 pixelsPerPoint) {
    // SDL numbers left, middle and right as 1, 2 and 3, so this drops the side buttons and leaves
    // middle as the last case below.
    if (event.which == SDL_TOUCH_MOUSEID || event.button > SDL_BUTTON_RIGHT)
        return;
    const MouseButton button = event.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                               : event.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                                  : MouseButton::Middle;
    // The position goes first, so that the press happens where the event says. The empty movement
    // keeps it from counting as motion.
    InputFeed::MoveMouse(MousePosition(event.x, event.y, pixelsPerPoint), {});
    InputFeed::SetMouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
}

void DeliverFinger(const SDL_TouchFingerEvent& event) {
    if (event.touchId == SDL_MOUSE_TOUCHID)
        return;
    // Fingers come as fractions of the window from the top left, so no pixel ratio is needed:
    // (0.25, 0.25) on 800 by 600 becomes (200, 450).
    const Vec2 position = Vec2(event.x, 1 - event.y) * Screen::size;
    if (event.type == SDL_FINGERDOWN)
        InputFeed::PressFinger(event.fingerId, position);
    else
        InputFeed::MoveFinger(event.fingerId, position);
    // The branch above has already moved the finger to where it left the screen.
    if (event.type == SDL_FINGERUP)
        InputFeed::LiftFinger(event.fingerId);
}

void DeliverPadButton(const SDL_ControllerButtonEvent& event) {
    // SDL has further buttons, such as paddles, that have no name in the table; they are ignored.
    if (event.button < std::size(PadButtons))
        InputFeed::SetGamepadControl(PadButtons[event.button], event.type == SDL_CONTROLLERBUTTONDOWN);
}

void DeliverPadAxis(const SDL_ControllerAxisEvent& event) {
    if (event.axis >= std::size(PadAxes))
        return;
    // The raw range is -32768 to 32767, so the lowest value would fall just below -1 without the
    // clamp.
    const float value = Clamp(static_cast<float>(event.value) / SDL_JOYSTICK_AXIS_MAX, -1, 1);
    // SDL's sticks count downward. Only their y axes end in "/y", so the triggers keep their sign.
    const bool countsDownwards = PadAxes[event.axis].ends_with("/y");
    InputFeed::SetGamepadControl(PadAxes[event.axis], countsDownwards ? -value : value);
}

void OpenPad(int deviceIndex) {
    // The handle is not stored, because ClosePad finds it again by instance ID. The layout belongs
    // to no particular pad: the one opened last sets it.
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) {
        const bool isDualSense = SDL_GameControllerGetType(pad) == SDL_CONTROLLER_TYPE_PS5;
        InputFeed::SetGamepadLayout(std::string(isDualSense ? Controls::DualSenseLayout : "Gamepad"));
    }
}

void ClosePad(SDL_JoystickID id) {
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(id));
    // A pad that is pulled out may leave controls held, so they are let go here.
    InputFeed::ReleaseGamepad();
}

/// The sensor reports the push against gravity, along the axes of a phone held upright.
void DeliverAcceleration(const SDL_SensorEvent& event) {
    // A phone at rest and upright reads about (0, 9.8, 0), which becomes (0, -1, 0).
    Vec3 gravity = Vec3(event.data[0], event.data[1], event.data[2]) / -SDL_STANDARD_GRAVITY;
    const auto orientation = Application::mobilePlatform ? SDL_GetDisplayOrientation(0) : SDL_ORIENTATION_UNKNOWN;
    // The sensor's axes stay with the phone while the picture turns. With its right side up,
    // gravity reads (-1, 0, 0), and the swap makes it (0, -1, 0) again, down on the screen; the
    // flipped case mirrors this.
    if (orientation == SDL_ORIENTATION_LANDSCAPE)
        gravity = {-gravity.y, gravity.x, gravity.z};
    else if (orientation == SDL_ORIENTATION_LANDSCAPE_FLIPPED)
        gravity = {gravity.y, -gravity.x, gravity.z};
    InputFeed::SetAcceleration(gravity);
}

}  // namespace

void SdlInput::OpenDevices() {
    // Pads that are already plugged in are announced by SDL as added events, so none are opened
    // here.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_InitSubSystem(SDL_INIT_SENSOR);
    for (int sensor = 0; sensor < SDL_NumSensors(); ++sensor) {
        // One accelerometer is enough; one that fails to open is passed over for the next.
        if (SDL_SensorGetDeviceType(sensor) == SDL_SENSOR_ACCEL && SDL_SensorOpen(sensor))
            return;
    }
}

bool SdlInput::HasTouchScreen() {
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        const SDL_TouchID device = SDL_GetTouchDevice(index);
        // A trackpad is a touch device too, but an indirect one, and SDL's mouse-made touch device
        // is no screen either.
        if (device != SDL_MOUSE_TOUCHID && SDL_GetTouchDeviceType(device) == SDL_TOUCH_DEVICE_DIRECT)
            return true;
    }
    return false;
}

void SdlInput::Deliver(const SDL_Event& event, Vec2 pixelsPerPoint) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return DeliverKey(event.key);
    case SDL_TEXTINPUT:
        return InputFeed::Type(event.text.text);
    case SDL_MOUSEMOTION:
        return DeliverMotion(event.motion, pixelsPerPoint);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return DeliverButton(event.button, pixelsPerPoint);
    case SDL_MOUSEWHEEL:
        return InputFeed::Scroll({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        return DeliverFinger(event.tfinger);
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        return DeliverPadButton(event.cbutton);
    case SDL_CONTROLLERAXISMOTION:
        return DeliverPadAxis(event.caxis);
    // Here `which` is a device index, but on removal it is an instance ID, so the two are not
    // interchangeable.
    case SDL_CONTROLLERDEVICEADDED:
        return OpenPad(event.cdevice.which);
    case SDL_CONTROLLERDEVICEREMOVED:
        return ClosePad(event.cdevice.which);
    case SDL_SENSORUPDATE:
        return DeliverAcceleration(event.sensor);
    }
}

void SdlInput::ApplyWishes(const Window& window, bool paused) {
    // A pause frees the mouse without touching Cursor::lock, so the wish returns with the first
    // call after it.
    const CursorLock lock = paused ? CursorLock::None : Cursor::lock;
    if (lock != std::exchange(_lock, lock)) {
        SDL_SetRelativeMouseMode(lock == CursorLock::Locked ? SDL_TRUE : SDL_FALSE);
        SDL_SetWindowMouseGrab(window.Handle(), lock == CursorLock::Confined ? SDL_TRUE : SDL_FALSE);
    }
    SDL_ShowCursor(Cursor::visible || paused);

    // The exchange stores the present wish and compares it with the last one. Starting text input
    // can bring up an on-screen keyboard, so it is done only on a change.
    if (Keyboard::IsEnteringText() == std::exchange(_enteringText, Keyboard::IsEnteringText()))
        return;
    if (_enteringText)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace engine
