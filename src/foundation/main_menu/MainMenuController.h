#pragma once

#include "engine/scene/Container.h"

namespace Tavrin::Services {
class ScenesService;
}

namespace Tavrin::UI {

class MainMenuView;

/// Carries out what the main menu's buttons ask for.
class MainMenuController : public engine::Tracked, public engine::Disposable {
public:
    MainMenuController(MainMenuView& view, Services::ScenesService& sceneService);

    void Init();
    void Dispose() override;

private:
    void Continue();
    void StartNewGame();
    void Exit();

    engine::Ref<MainMenuView> _view;
    engine::Ref<Services::ScenesService> _sceneService;
};

}  // namespace Tavrin::UI
