#pragma once

#include "quests/hud/QuestHud.h"

namespace Tavrin::Content {

/// The quest badge with its menu, the money bar and the navigation markers, on a canvas of their own that shows on
/// foot and while driving.
UI::Quests::QuestUIController& AddQuestScreens(engine::Object& player);

}  // namespace Tavrin::Content
