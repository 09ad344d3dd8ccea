#pragma once

#include "engine/scene/Resources.h"

#include <string>

namespace Tavrin::Characters {

/// How far the player's look reaches, and what it finds on which layers.
struct RayCastConfig : engine::Asset {
    float Distance = 2;  ///< metres
    engine::LayerMask DetailLayer;
    engine::LayerMask CarLayer;
    engine::LayerMask InteractiveLayer;
    engine::LayerMask ScrewLayer;
    engine::LayerMask InstallTarget;  ///< the slot that accepts the held detail
    engine::LayerMask RayCastBlock;   ///< hides whatever lies behind it
    engine::LayerMask NPCLayer;
    std::string CarLayerString;
    std::string InstallTargetString;
};

}  // namespace Tavrin::Characters
