/*
 * Puts the main menu together: a container is made on top of the parent's, the view is loaded and
 * instantiated, and a controller joins it to the scene service.
 */
#include "foundation/main_menu/MainMenuEntryPoint.h"

#include "foundation/boot/AssetProviderService.h"
#include "foundation/boot/ScenesService.h"
#include "foundation/main_menu/MainMenuController.h"
#include "foundation/main_menu/MainMenuView.h"

using namespace engine;

namespace Tavrin::Game {

void MainMenuEntryPoint::Init(DI::DIContainer& parentContainer) {
    // Must exist before BuildUI, which resolves its services from it.
    _mainMenuContainer = std::make_unique<DI::DIContainer>(&parentContainer);
    Log::Info("Main menu entry point work with game container");
    BuildUI();
}

void MainMenuEntryPoint::BuildUI() {
    const auto* original = _mainMenuContainer->Resolve<Services::AssetProviderService>()->LoadUI<UI::MainMenuView>();
    if (!original) {
        Log::Error("MainMenuEntryPoint: the menu's view is missing from the resources");
        return;
    }
    UI::MainMenuView& view = Instantiate(*original);
    const auto scenes = _mainMenuContainer->Resolve<Services::ScenesService>();
    const auto controller = std::make_shared<UI::MainMenuController>(view, *scenes);
    controller->Init();
    // Registered so that OnDestroy disposes the controller, which unsubscribes it from the view.
    _disposables.Add(controller);
}

}  // namespace Tavrin::Game
