#pragma once

namespace Tavrin::Content {

/// What comes before the first scene: the invariant culture, the resources of the foundation, the global services.
void InstallProject();

/// The first scene. It holds the objects that last the whole run, and goes straight on to the gameplay scene.
void BuildBootScene();

}  // namespace Tavrin::Content
