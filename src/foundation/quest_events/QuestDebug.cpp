/*
 * Writes quest messages to the info log with a "[Quests]" prefix, and nothing while Enabled is
 * false.
 */
#include "foundation/quest_events/QuestDebug.h"

#include "foundation/utils/LogContext.h"

namespace Tavrin::Quests {

void QuestDebug::Log(std::string_view message, const engine::Component* context) {
    if (Enabled)
        engine::Log::Info(Utils::WithContext("[Quests] " + std::string(message), context));
}

}  // namespace Tavrin::Quests
