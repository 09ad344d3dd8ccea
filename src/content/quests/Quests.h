#pragma once

#include "content/workshop/Workshop.h"
#include "quests/engine/QuestManager.h"

namespace Tavrin::Content {

/// The quests that lead a newcomer from the bare car to the races, with the seller, the taxi job and their HUD.
Quests::QuestManager& AddQuests(const Workshop& workshop);

/// The quest database as the content authors it.
std::shared_ptr<Quests::Configs::QuestDatabase> ReadQuestDatabase();

}  // namespace Tavrin::Content
