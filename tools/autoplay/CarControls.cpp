/*
 * Turns the wanted controls into fingers on screen buttons or into key states, by way of one
 * table. A finger stays in its slot from one call to the next, so asking again for the same
 * control keeps the press instead of repeating it.
 */
#include "autoplay/CarControls.h"

#include "engine/core/Application.h"
#include "vehicle_control/input/Zelk_MobileInputs.h"

using namespace engine;

namespace autoplay {
namespace {

struct Control {
    bool CarControls::Held::* held;
    Ref<Zelk_UIController> Zelk_MobileInputs::* button;
    Key key;
};

// A row's position is also its index into _fingers, so there can be no more rows than that array
// has slots.
constexpr Control Controls[] = {
    {&CarControls::Held::gas, &Zelk_MobileInputs::throttle, Key::W},
    {&CarControls::Held::brake, &Zelk_MobileInputs::brake, Key::S},
    {&CarControls::Held::handbrake, &Zelk_MobileInputs::ebrake, Key::Space},
    {&CarControls::Held::left, &Zelk_MobileInputs::left, Key::A},
    {&CarControls::Held::right, &Zelk_MobileInputs::right, Key::D},
};

void Touch(Player& player, std::optional<Finger>& finger, Zelk_UIController* button, bool down) {
    // A button that was hidden under the thumb has forgotten it.
    if (finger && !(down && button && button->isPressing))
        player.Lift(*std::exchange(finger, std::nullopt));
    // This also runs right after a lift, so a forgotten press is renewed in the same call. If the
    // button cannot be reached, the slot stays empty and the next call tries again.
    if (!finger && down && button && Target(button->Owner()).IsReachable())
        finger = player.Press(button->Owner());
}

}  // namespace

void CarControls::Hold(const Held& held) {
    const Zelk_MobileInputs* screen = Zelk_MobileInputs::Instance();
    for (std::size_t i = 0; i < std::size(Controls); ++i) {
        const Control& control = Controls[i];
        if (Application::touchInput)
            Touch(_player, _fingers[i], screen ? (screen->*control.button).Get() : nullptr, held.*control.held);
        else
            _player.SetKey(control.key, held.*control.held);
    }
}

}  // namespace autoplay
