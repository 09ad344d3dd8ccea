#pragma once

#include "autoplay/Player.h"
#include "content/vehicles/Grounds.h"
#include "vehicle/core/Zelk_Inputs.h"

class Zelk_CarController;

namespace autoplay {

/// A test driver on the proving ground, who works the car's inputs directly rather than its controls.
class TestDrive {
public:
    explicit TestDrive(Player& player) : _player(player) {}

    /// Holds these inputs, and nothing else, until the next call.
    void Hold(Zelk_Inputs held);
    /// Puts the car on the start of that ground, at rest, with nothing pressed.
    void PutOn(Tavrin::Content::Ground ground);
    /// With the throttle held down; answers the seconds that it took.
    float AccelerateTo(float speed);
    /// From so many km/h on that ground, with the brake held down; answers the metres.
    float StoppingDistance(Tavrin::Content::Ground ground, float speed);

    engine::Ref<Zelk_CarController> car;

private:
    Player& _player;
};

}  // namespace autoplay
