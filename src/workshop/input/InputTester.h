#pragma once

#include "workshop/input/NewJoystik.h"
#include "workshop/input/NewTouchZone.h"
#include "workshop/player/Mover.h"

namespace Tavrin::Input {

/// Wires a joystick and a look zone straight to a bare mover, for trying them out without the game.
class InputTester : public engine::Component {
public:
    engine::Ref<Characters::Mover> mover;
    engine::Ref<NewJoystik> newJoystik;
    engine::Ref<NewTouchZone> touchZone;
    std::shared_ptr<const Characters::PlayerConfig> config;
    FIELDS(InputTester, mover, newJoystik, touchZone, config)

private:
    void OnCreate() override { mover->Setup(config); }
    void OnEnable() override {
        newJoystik->JoystickOutputEvent.Add(mover.Get(), &Characters::Mover::SetDirection);
        touchZone->DeltaRotationReceived.Add(mover.Get(), &Characters::Mover::SetRotation);
    }
};

}  // namespace Tavrin::Input
