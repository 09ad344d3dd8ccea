#pragma once

#include "engine/scene/Component.h"

namespace Tavrin::Quests {

/// The quests' switchable log.
struct QuestDebug {
    static inline bool Enabled = false;

    /// The line ends with the name of the context's object, when one is given.
    static void Log(std::string_view message, const engine::Component* context = nullptr);
};

}  // namespace Tavrin::Quests
