#include "content/scenes/MainMenuScene.h"

#include "foundation/main_menu/MainMenuEntryPoint.h"

using namespace engine;

namespace Tavrin::Content {

void BuildMainMenuScene() {
    Object::Create("MainMenuEntryPoint").Add<Game::MainMenuEntryPoint>();
}

}  // namespace Tavrin::Content
