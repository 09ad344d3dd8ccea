#pragma once

#include "engine/core/Event.h"
#include "foundation/quest_events/QuestEvent.h"

#include <set>
#include <string>

namespace Tavrin::Quests {

/// The bus of named gameplay events, with a history that tells across restarts whether one has ever happened. Ids are
/// compared as QuestIdUtil normalises them; a blank name is never recorded.
class QuestEventBus {
public:
    static constexpr std::string_view SaveKeyHistory = "quest.events.history.v1";

    /// Raised inside Publish, once the event is in the history.
    static inline engine::Event<const QuestEvent&> Published;

    static void Publish(std::string_view name, std::string_view id = {}, std::string_view id2 = {});
    static void Publish(const QuestEvent& event);

    static void Record(std::string_view name, std::string_view id = {}, std::string_view id2 = {});
    /// An event that was recorded without an id counts for every id.
    static bool HasOccurred(std::string_view name, std::string_view id = {}, std::string_view id2 = {});
    /// Whether the event was recorded at all, with whatever ids.
    static bool HasOccurredWithAnyId(std::string_view name);
    /// Also removes the less specific forms of the event.
    static void Remove(std::string_view name, std::string_view id = {}, std::string_view id2 = {});

    static void LoadHistory() { EnsureLoaded(); }
    /// Writes the preference store, without a flush.
    static void SaveHistory();
    static void ClearHistory();
    static void DebugDumpHistory();

private:
    static void EnsureLoaded();

    static inline std::set<std::string> _history;
    static inline bool _loaded = false;
    static const bool _forgetsOnStop;
};

}  // namespace Tavrin::Quests
