#pragma once

#include "content/GameLayers.h"
#include "engine/scene/Layers.h"

namespace Tavrin::Content {

/// The ground, the walls and the furniture, and the unseen fence along the snow banks.
inline constexpr engine::LayerMask TownSolids = engine::LayerMask::Of(engine::Layers::Default) |
                                                engine::LayerMask::Of(GameLayers::Obstacle) |
                                                engine::LayerMask::Of(engine::Layers::IgnoreRaycast);

}  // namespace Tavrin::Content
