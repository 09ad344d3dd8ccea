#pragma once

namespace Tavrin::Content {

/// The game itself: the workshop and the town around it.
void BuildGameplayScene();

}  // namespace Tavrin::Content
