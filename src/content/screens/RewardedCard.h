#pragma once

#include "engine/scene/Object.h"

namespace Tavrin::Content {

/// Fills the template of the card that stands in for a rewarded advertisement.
void BuildRewardedCard(engine::Object& root);

}  // namespace Tavrin::Content
