#pragma once

#include "engine/ui/Control.h"
#include "workshop/input/ActionWrapper.h"
#include "workshop/input/InputInterfaces.h"

#include <optional>

namespace Tavrin::Input {

/// The screwing touch panel: it reports where the finger is, and shows nothing but its exit button.
class UIScrewTouchInput : public engine::Component, public IScrewInput {
public:
    engine::Ref<engine::ui::Button> _exitBtn;
    FIELDS(UIScrewTouchInput, _exitBtn)

    void Enable() override;
    void Disable() override;

private:
    std::optional<TouchControl> _touchControl;
};

}  // namespace Tavrin::Input
