#pragma once

#include "engine/scene/Object.h"

namespace BrellumCommons::GuiSystem {

class BaseButton;
class GuiController;

/// Makes the BaseButton on its object close the current window.
class CloseButtonWidget : public engine::Component {
public:
    void Inject(engine::Container& services) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void CloseCurrentWindow();

    engine::Ref<GuiController> _guiController;
    engine::Ref<BaseButton> _button;
};

}  // namespace BrellumCommons::GuiSystem
