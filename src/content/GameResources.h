#pragma once

namespace Tavrin::Content {

/// Registers every layer name, asset and template that the game looks up by name. Runs once, before the first scene.
void RegisterGameResources();

}  // namespace Tavrin::Content
