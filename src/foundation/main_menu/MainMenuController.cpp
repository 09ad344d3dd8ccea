/*
 * Turns the view's three button events into actions: two load the gameplay scene by the same call,
 * and the third quits the application. Init subscribes to the view and Dispose takes the
 * subscriptions back, so the handlers answer buttons only between those two calls.
 */
#include "foundation/main_menu/MainMenuController.h"

#include "engine/core/Application.h"
#include "foundation/boot/ScenesService.h"
#include "foundation/main_menu/MainMenuView.h"

using namespace engine;

namespace Tavrin::UI {

MainMenuController::MainMenuController(MainMenuView& view, Services::ScenesService& sceneService)
    : _view(view), _sceneService(sceneService) {}

void MainMenuController::Init() {
    _view->ContinueBtnPressed.Add(this, &MainMenuController::Continue);
    _view->NewGameBtnPressed.Add(this, &MainMenuController::StartNewGame);
    _view->ExitBtnPressed.Add(this, &MainMenuController::Exit);
}

void MainMenuController::Dispose() {
    // Without a view there are no events left to unsubscribe from, so disposing is then a no-op.
    if (!_view)
        return;
    _view->ContinueBtnPressed.RemoveAll(this);
    _view->NewGameBtnPressed.RemoveAll(this);
    _view->ExitBtnPressed.RemoveAll(this);
}

void MainMenuController::Continue() {
    _sceneService->LoadGameplayScene();
    Log::Info("Continue btn pressed - start load previous game");
}

/// The saved game is kept.
void MainMenuController::StartNewGame() {
    _sceneService->LoadGameplayScene();
    Log::Info("NewGame btn pressed - start load new game");
}

void MainMenuController::Exit() {
    Log::Info("Application shutdown");
    Application::Quit();
}

}  // namespace Tavrin::UI
