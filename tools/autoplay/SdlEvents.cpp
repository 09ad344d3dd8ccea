/*
 * Turns a player's actions into SDL events and queues them; the game notices nothing until it next
 * reads the queue. Positions come in with y counted upwards from the bottom, while SDL counts
 * downwards from the top, so touch and mouse events are flipped on the way. No state is kept here:
 * whoever calls must pair each press with its release.
 */
#include "autoplay/SdlEvents.h"

#include "engine/core/Application.h"
#include "engine/core/Text.h"
#include "engine/input/KeyTable.h"

#include <SDL.h>

using namespace engine;

namespace autoplay::SdlEvents {
namespace {

constexpr SDL_TouchID TouchScreen = 1;

void Push(SDL_Event event) {
    // Only a negative result is an error. Zero means that an event filter dropped the event, which
    // passes without notice.
    if (SDL_PushEvent(&event) < 0)
        throw std::runtime_error(SDL_GetError());
}

void PushWindowEvent(Uint8 what, Vec2 data = {}) {
    Push(
        {.window = {.type = SDL_WINDOWEVENT, .event = what, .data1 = RoundToInt(data.x), .data2 = RoundToInt(data.y)}});
}

}  // namespace

void Finger(Touch touch, int finger, Vec2 position) {
    const Uint32 type = touch == Touch::Down ? SDL_FINGERDOWN : touch == Touch::Move ? SDL_FINGERMOTION : SDL_FINGERUP;
    // SDL gives touches as shares of the window: on 1280 by 720, the point (320, 180) becomes x
    // 0.25 and y 0.75.
    const Vec2 share = position / Screen::size;
    Push({.tfinger = {.type = type, .touchId = TouchScreen, .fingerId = finger, .x = share.x, .y = 1 - share.y}});
}

void Key(engine::Key key, bool down) {
    Push({.key = {.type = down ? SDL_KEYDOWN : SDL_KEYUP,
                  .state = down,
                  .keysym = {.scancode = static_cast<SDL_Scancode>(KeyTable::Scancode(key))}}});
}

void Text(std::string_view text) {
    // An event holds only a short, fixed array of text, so each character travels in an event of
    // its own and a long string is not cut off.
    for (const char32_t character : ToCharacters(text)) {
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        SDL_strlcpy(event.text.text, FromCharacters({&character, 1}).c_str(), sizeof event.text.text);
        Push(event);
    }
}

void MouseMotion(Vec2 position, Vec2 delta) {
    // A position is mirrored at the screen's height, so 180 of 720 becomes 540. A movement only
    // changes its sign.
    Push({.motion = {.type = SDL_MOUSEMOTION,
                     .x = RoundToInt(position.x),
                     .y = RoundToInt(Screen::size.y - position.y),
                     .xrel = RoundToInt(delta.x),
                     .yrel = RoundToInt(-delta.y)}});
}

void MouseButton(engine::MouseButton button, bool down, Vec2 position) {
    // Indexed by the value of engine::MouseButton, so the order here has to follow that enum.
    constexpr Uint8 Codes[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    Push({.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                     .button = Codes[static_cast<int>(button)],
                     .state = down,
                     .x = RoundToInt(position.x),
                     .y = RoundToInt(Screen::size.y - position.y)}});
}

void Wheel(float notches) {
    // The whole-number field loses small turns: 0.25 notches give 0 there and 0.25 in `preciseY`.
    Push({.wheel = {.type = SDL_MOUSEWHEEL, .y = RoundToInt(notches), .preciseY = notches}});
}

void Pad(const std::string& control, float value) {
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(control.c_str());
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(control.c_str());
    // The name is looked up among both buttons and axes. For a button, any value above zero is a
    // press and the rest a release.
    if (button != SDL_CONTROLLER_BUTTON_INVALID) {
        Push({.cbutton = {.type = value > 0 ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP,
                          .button = static_cast<Uint8>(button),
                          .state = value > 0}});
    } else if (axis != SDL_CONTROLLER_AXIS_INVALID) {
        // Clamping keeps the product within 16 bits: 0.5 becomes 16383, and both 1 and 3 become
        // 32767.
        Push({.caxis = {.type = SDL_CONTROLLERAXISMOTION,
                        .axis = static_cast<Uint8>(axis),
                        .value = static_cast<Sint16>(Clamp(value, -1, 1) * SDL_JOYSTICK_AXIS_MAX)}});
    } else {
        throw std::invalid_argument("A pad has no control \"" + control + "\"");
    }
}

void Gravity(Vec3 gravity) {
    // A resting accelerometer reports the push that holds it up, not the pull, hence the minus.
    // Gravity of (0, -1, 0) g becomes about (0, 9.8, 0) m/s².
    const Vec3 push = gravity * -SDL_STANDARD_GRAVITY;
    Push({.sensor = {.type = SDL_SENSORUPDATE, .data = {push.x, push.y, push.z}}});
}

void Focus(bool focused) {
    PushWindowEvent(focused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
}

void Resize(Vec2 size) {
    PushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, size);
}

}  // namespace autoplay::SdlEvents
