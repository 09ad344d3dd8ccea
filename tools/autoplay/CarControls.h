#pragma once

#include "autoplay/Player.h"

namespace autoplay {

/// The player's thumbs on the pedals and steering buttons, or their fingers on the keys when there is no touch screen.
class CarControls {
public:
    /// What is held down.
    struct Held {
        bool gas = false;
        bool brake = false;
        bool handbrake = false;
        bool left = false;
        bool right = false;
    };

    explicit CarControls(Player& player) : _player(player) {}

    /// Holds those controls and lets go of the others. One that is hidden or covered is left alone.
    void Hold(const Held& held);

private:
    Player& _player;
    std::array<std::optional<Finger>, 5> _fingers;
};

}  // namespace autoplay
