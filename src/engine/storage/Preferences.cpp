/*
 * Keeps preferences in a sorted map in memory and exchanges them with one JSON file, as a list of
 * entries. The setters and deletions record in `changed` whether the map differs from the file,
 * and Flush writes only then. Load starts from an empty map and sets a file that will not parse
 * aside; if that fails, `fileIsInTheWay` makes Flush refuse to overwrite it until another Load.
 */
#include "engine/storage/Preferences.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"

#include <map>

namespace engine::Preferences {
namespace {

/// Exactly one of the three values is set.
struct Entry {
    std::string key;
    std::optional<int> integer;
    std::optional<float> number;
    std::optional<std::string> text;
    FIELDS(Entry, key, integer, number, text)

    bool operator==(const Entry&) const = default;
};

std::map<std::string, Entry, std::less<>> entries;
bool changed = false;
bool fileIsInTheWay = false;  ///< it is unreadable and could not be set aside

// A missing key gives a shared empty entry, so the getters treat it like a key of another type:
// the optional they ask for is unset and the fallback applies.
const Entry& Find(std::string_view key) {
    static const Entry none;
    const auto found = entries.find(key);
    return found == entries.end() ? none : found->second;
}

// Setting an equal value again does not mark the store as changed. The comparison has to come
// before the move, which empties `entry`.
void Set(Entry entry) {
    Entry& stored = entries[entry.key];
    changed |= stored != entry;
    stored = std::move(entry);
}

void SetFileAside(std::string_view why) {
    const std::optional<std::string> aside = DataFolder::SetAside(FileName);
    fileIsInTheWay = !aside;
    Log::Warning(Format("{0} is unreadable ({1}) and {2}.", FileName, why,
                        aside ? "has been set aside as " + *aside : "could not be set aside"));
}

}  // namespace

bool Has(std::string_view key) {
    return entries.contains(key);
}
int GetInt(std::string_view key, int fallback) {
    return Find(key).integer.value_or(fallback);
}
float GetFloat(std::string_view key, float fallback) {
    return Find(key).number.value_or(fallback);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Find(key).text.value_or(std::string(fallback));
}

void SetInt(std::string_view key, int value) {
    Set({.key = std::string(key), .integer = value});
}
void SetFloat(std::string_view key, float value) {
    Set({.key = std::string(key), .number = value});
}
void SetString(std::string_view key, std::string_view value) {
    Set({.key = std::string(key), .text = std::string(value)});
}

void Delete(std::string_view key) {
    changed |= entries.erase(std::string(key)) > 0;
}

void DeleteAll() {
    changed |= !entries.empty();
    entries.clear();
}

bool Flush() {
    if (!changed)
        return true;
    if (fileIsInTheWay) {
        Log::Error(Format("Could not save {0}: an unreadable file is in the way.", FileName));
        return false;
    }
    std::vector<Entry> list;
    for (const auto& [key, entry] : entries)
        list.push_back(entry);
    // After a failed write `changed` stays true, so the next Flush tries again.
    changed = !DataFolder::Write(FileName, ToJson(list, JsonStyle::Indented));
    return !changed;
}

void Load() {
    entries.clear();
    changed = fileIsInTheWay = false;
    if (!DataFolder::Exists(FileName))
        return;
    // The whole list is parsed before the map is filled, so a parse error leaves the store empty
    // and not half loaded. Of entries with the same key, the last wins.
    try {
        std::vector<Entry> list;
        ReadJson(DataFolder::Read(FileName).value_or(""), FieldOf(list), UnknownMembers::Refuse);
        for (const Entry& entry : list)
            entries[entry.key] = entry;
    } catch (const JsonError& error) {
        SetFileAside(error.what());
    }
}

}  // namespace engine::Preferences
