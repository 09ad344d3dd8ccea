/*
 * Passes named events to listeners and keeps a set of those that have happened, stored in the
 * preferences as one text with a key per line. Publish logs, records and then notifies. The stored
 * set is read on first need, and changes stay in memory until SaveHistory, except that
 * ClearHistory deletes the stored text at once.
 */
#include "foundation/quest_events/QuestEventBus.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/scene/Loop.h"
#include "engine/storage/Preferences.h"
#include "foundation/quest_events/QuestDebug.h"
#include "foundation/quest_events/QuestIdUtil.h"

using namespace engine;

namespace Tavrin::Quests {

namespace {

/// "DetailInstalled|engineblock|"
std::string HistoryKey(std::string_view name, std::string_view id = {}, std::string_view id2 = {}) {
    // Only the ids are normalised; the name is taken as it is. Both separators are written even
    // without ids, so a bare name gives "RaceStarted||".
    return std::string(name) + '|' + QuestIdUtil::Normalize(id) + '|' + QuestIdUtil::Normalize(id2);
}

}  // namespace

// The history belongs to the data folder, and the listeners to the world: both go when the engine stops.
const bool QuestEventBus::_forgetsOnStop = [] {
    // The flag is reset along with the set, or a later use in the same process would take the
    // emptied set for the stored history.
    Loop::Hook(Loop::Stage::Shutdown, [] {
        Published.Clear();
        _history.clear();
        _loaded = false;
    });
    return true;
}();

void QuestEventBus::Publish(std::string_view name, std::string_view id, std::string_view id2) {
    Publish(QuestEvent{.Name = std::string(name), .Id = std::string(id), .Id2 = std::string(id2)});
}

void QuestEventBus::Publish(const QuestEvent& event) {
    QuestDebug::Log("Event: " + event.ToString());
    Record(event.Name, event.Id, event.Id2);
    Published(event);
}

void QuestEventBus::Record(std::string_view name, std::string_view id, std::string_view id2) {
    if (IsBlank(name))
        return;
    EnsureLoaded();
    _history.insert(HistoryKey(name, id, id2));
}

bool QuestEventBus::HasOccurred(std::string_view name, std::string_view id, std::string_view id2) {
    if (IsBlank(name))
        return false;
    EnsureLoaded();
    // Goes from the exact form to the general: for ids "a" and "b" it tries "Name|a|b", "Name|a|"
    // and "Name||". A record with only a second id, "Name||b", therefore does not answer for "a"
    // and "b".
    return _history.contains(HistoryKey(name, id, id2)) || _history.contains(HistoryKey(name, id)) ||
           _history.contains(HistoryKey(name));
}

bool QuestEventBus::HasOccurredWithAnyId(std::string_view name) {
    if (IsBlank(name))
        return false;
    EnsureLoaded();
    const std::string prefix = std::string(name) + '|';
    // The set is sorted, so the first key not below "RaceStarted|" has that prefix if one does.
    // The separator keeps a name from matching a longer name that begins with it.
    const auto first = _history.lower_bound(prefix);
    return first != _history.end() && first->starts_with(prefix);
}

void QuestEventBus::Remove(std::string_view name, std::string_view id, std::string_view id2) {
    if (IsBlank(name))
        return;
    EnsureLoaded();
    // HasOccurred would still answer true if a general form stayed. More specific records are
    // kept: removing "Name|a|" leaves "Name|a|b".
    for (const auto& key :
         {HistoryKey(name, id, id2), HistoryKey(name, id), HistoryKey(name, {}, id2), HistoryKey(name)})
        _history.erase(key);
    Log::Info(Format("[QuestEventBus] Remove: name={0}, id={1}, historyCount={2}", name, id, _history.size()));
}

void QuestEventBus::SaveHistory() {
    EnsureLoaded();
    if (_history.empty())
        Preferences::Delete(SaveKeyHistory);
    else
        Preferences::SetString(SaveKeyHistory, Join({_history.begin(), _history.end()}, "\n"));
}

void QuestEventBus::ClearHistory() {
    Log::Info("[QuestEventBus] ClearHistory called - DELETING ALL QUEST HISTORY!");
    _history.clear();
    _loaded = true;
    Preferences::Delete(SaveKeyHistory);
}

void QuestEventBus::DebugDumpHistory() {
    EnsureLoaded();
    Log::Info(Format("[QuestEventBus] History dump ({0} entries):", _history.size()));
    for (const std::string& key : _history)
        Log::Info("  - " + key);
}

void QuestEventBus::EnsureLoaded() {
    // The flag is set before reading, so finding nothing stored also counts as loaded.
    if (std::exchange(_loaded, true))
        return;
    const std::string raw = Preferences::GetString(SaveKeyHistory);
    Log::Info(Format("[QuestEventBus] Loading history from Preferences, raw length={0}", ToCharacters(raw).size()));
    if (IsBlank(raw)) {
        Log::Info("[QuestEventBus] No saved history found");
        return;
    }
    for (const std::string& key : Split(raw, '\n'))
        if (!IsBlank(key))
            _history.insert(key);
    Log::Info(Format("[QuestEventBus] Loaded {0} history entries", _history.size()));
}

}  // namespace Tavrin::Quests
