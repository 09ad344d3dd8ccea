#pragma once

#include <string>
#include <string_view>

/// Typed values by key. They live in memory until a flush; the engine also flushes at pause and quit. A key that holds
/// another type reads as the fallback.
namespace engine::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Delete(std::string_view key);
void DeleteAll();

/// Writes the store to the data folder, if it has changed. A failure is logged and answers false.
bool Flush();
/// Replaces the store with the data folder's. An unreadable file is set aside.
void Load();

inline constexpr std::string_view FileName = "preferences.json";

}  // namespace engine::Preferences
