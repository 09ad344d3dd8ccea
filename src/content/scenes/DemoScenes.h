#pragma once

#include <functional>
#include <string>
#include <vector>

/// The vehicle family's demonstrations, reached through the menu of "DemoMenu": thin variations of the proving ground
/// and of the town, which put to use what the game itself leaves aside.
namespace Tavrin::Content::Demos {

struct DemoScene {
    const char* name;
    void (*build)();
};

/// The menu first.
const std::vector<DemoScene>& Scenes();
/// The asset "Zelk_DemoScenes" that names them.
void RegisterDemoScenes();

}  // namespace Tavrin::Content::Demos
