#pragma once

#include "workshop/player/LookAtStateMachine.h"

namespace Tavrin::UI {

class FpsHudView;
class FPSInputVisualChangerView;

/// Makes the pictures on the interaction buttons follow the chosen commands, from their next change on.
class FPSInputVisualChangerController : public engine::Tracked {
public:
    FPSInputVisualChangerController(Characters::LookAtStateMachine& lookAtStateMachine, const FpsHudView& fpsHudView);
    void Dispose();

private:
    engine::Ref<Characters::LookAtStateMachine> _commands;
    engine::Ref<FPSInputVisualChangerView> _view;
};

}  // namespace Tavrin::UI
