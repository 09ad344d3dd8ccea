#pragma once

#include "workshop/player/PlayerView.h"
#include "workshop/player/RayCastConfig.h"

namespace Tavrin::Content {

/// The player, with their feet at that pose.
Characters::PlayerView& AddPlayer(engine::Pose pose);
/// What the player's look finds on which of the game's layers.
std::shared_ptr<Characters::RayCastConfig> LookRayConfig();

}  // namespace Tavrin::Content
