#pragma once

#include <string>

namespace Tavrin::App {

/// Tells a started engine of all that the game has: its resources, its scenes and its project-wide services.
void InstallGame();
/// Loads the boot scene, which leads on to the gameplay. `thenScene`, unless it is empty, is loaded after that.
void BootGame(const std::string& thenScene);

}  // namespace Tavrin::App
