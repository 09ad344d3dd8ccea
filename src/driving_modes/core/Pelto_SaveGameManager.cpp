/*
 * Keeps the profile record in memory and moves it to and from a JSON file in the data folder.
 * Save, Load and Delete each take the lock themselves; it is recursive, so a caller may hold it
 * while changing the record and then call Save.
 */
#include "driving_modes/core/Pelto_SaveGameManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Loop.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Json.h"

using namespace engine;

namespace {

// DataFolder takes the bare name, while SaveFilePath joins folder and name and needs the leading
// slash, which is cut off here.
constexpr std::string_view FileName = Pelto_SaveGameManager::SaveFileName.substr(1);

void LogFailure(std::string_view operation, std::string_view reason) {
    Log::Error(Format("[Pelto_SaveGameManager] Failed to {0}: {1}", operation, reason));
}

/// None for a file that is missing or empty. Throws for one that cannot be read or understood.
std::optional<Pelto_SaveData> ReadRecord() {
    if (!DataFolder::Exists(FileName))
        return std::nullopt;
    const std::optional<std::string> text = DataFolder::Read(FileName);
    if (!text)
        throw std::runtime_error("cannot read " + Pelto_SaveGameManager::SaveFilePath());
    return FromJson<Pelto_SaveData>(*text);
}

}  // namespace

std::string Pelto_SaveGameManager::SaveFilePath() {
    return DataFolder::Path() + std::string(SaveFileName);
}

std::unique_lock<std::recursive_mutex> Pelto_SaveGameManager::Lock() {
    static std::recursive_mutex mutex;
    // The record in memory is that of the open data folder; the next start reads its own.
    static const bool forgottenOnStop = [] {
        // Being the initialiser of a function static, this runs on the first Lock only, so the
        // hook is added once.
        Loop::Hook(Loop::Stage::Shutdown, [] {
            const std::scoped_lock lock(mutex);
            saveData = {};
        });
        return true;
    }();
    (void)forgottenOnStop;
    return std::unique_lock(mutex);
}

void Pelto_SaveGameManager::Save() {
    const auto lock = Lock();
    if (!DataFolder::Write(FileName, ToJson(saveData, JsonStyle::Indented)))
        LogFailure("save", "cannot write " + SaveFilePath());
}

bool Pelto_SaveGameManager::Load() {
    const auto lock = Lock();
    try {
        if (std::optional<Pelto_SaveData> stored = ReadRecord()) {
            // The file is parsed into a record of its own first, so a failure halfway never leaves
            // a mixture in memory.
            saveData = std::move(*stored);
            return true;
        }
    } catch (const std::exception& failure) {
        LogFailure("load", failure.what());
        saveData = {};
    }
    return false;
}

void Pelto_SaveGameManager::Delete() {
    const auto lock = Lock();
    // The record goes back to the defaults even when the file cannot be removed.
    saveData = {};
    if (DataFolder::Exists(FileName) && !DataFolder::Delete(FileName))
        LogFailure("delete", "cannot remove " + SaveFilePath());
}
