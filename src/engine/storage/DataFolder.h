#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The player's data folder. Files go by their plain name. Any thread may read and write.
namespace engine::DataFolder {

/// Creates the folder and claims it. Throws when another running game holds it.
void Open(const std::string& path);
void Close();
const std::string& Path();

bool Exists(std::string_view name);
/// None when the file is missing or cannot be read.
std::optional<std::string> Read(std::string_view name);
/// Leaves the old file or the new one, whole, whatever happens. A failure is logged and answers false.
bool Write(std::string_view name, std::string_view text);
bool Delete(std::string_view name);
/// Renames a file to a name that nothing uses or overwrites, and answers that name.
std::optional<std::string> SetAside(std::string_view name);

enum class WriteStep { Create, Write, Sync, Close, Rename, SyncFolder };
/// Stands in for a failing disk: a step of Write for which `fails` answers true fails.
void SetWriteFault(std::function<bool(WriteStep step)> fails);

}  // namespace engine::DataFolder
