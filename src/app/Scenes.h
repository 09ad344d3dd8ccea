#pragma once

#include <string>
#include <vector>

namespace Tavrin::App {

/// In the order of their build indices.
std::vector<std::string> SceneNames();
void RegisterScenes();

}  // namespace Tavrin::App
