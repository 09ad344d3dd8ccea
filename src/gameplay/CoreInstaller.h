/*
 * Holds the scene references that InstallBindings hands to the container, and owns the keyboard
 * input and its combination with the touch panel. Those two are built only where there is no touch
 * input.
 */
#pragma once

#include "engine/scene/Container.h"
#include "workshop/hud/FpsHudView.h"
#include "workshop/hud/ScrewDetailIconWidget.h"
#include "workshop/input/GameplayInput.h"
#include "workshop/input/KeyboardMouseGameInput.h"
#include "workshop/input/UICarTouchInputCustomPanel.h"
#include "workshop/input/UIScrewTouchInput.h"
#include "workshop/input/UITouchInput.h"
#include "workshop/player/PlayerView.h"
#include "workshop/player/RayCastConfig.h"

namespace Tavrin::Game {

/// Binds the services of the gameplay scene.
class CoreInstaller : public engine::SceneInstaller {
public:
    // Must be set before InstallBindings, which reads it directly.
    engine::Ref<Characters::PlayerView> _playerView;
    engine::Ref<UI::FpsHudView> _fpsHud;
    // Serves alone on foot with touch input, and beside the keys without it.
    engine::Ref<Input::UITouchInput> _uiInput;
    engine::Ref<Input::UIScrewTouchInput> _screwInput;
    engine::Ref<Input::UICarTouchInputCustomPanel> _carInput;
    engine::Ref<UI::ScrewDetailIconWidget> _screwWidget;
    std::shared_ptr<Characters::RayCastConfig> _raycastConfig;
    FIELDS(CoreInstaller, _playerView, _fpsHud, _uiInput, _screwInput, _carInput, _screwWidget, _raycastConfig)

    void InstallBindings(engine::Container& container) override;

private:
    /// The touch panel; with a keyboard, the keys and the panel together.
    Input::IFPSInput& MakeOnFootInput();

    // Declared before _keysAndPanel, which refers to it, so that it is destroyed after it.
    std::unique_ptr<Input::KeyboardMouseGameInput> _keys;
    std::unique_ptr<Input::GameplayInput> _keysAndPanel;
};

}  // namespace Tavrin::Game
