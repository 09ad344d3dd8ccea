/*
 * Finds the assets folder once, on the first read, and reads text or JSON fields from it.
 * ReadFields goes through ReadText, and both throw on failure.
 */
#include "engine/storage/AssetFiles.h"

#include "engine/storage/Files.h"
#include "engine/storage/Json.h"

#include <filesystem>

namespace engine::AssetFiles {
namespace {

/// Beside the program in a build folder, and under share/ once installed.
std::filesystem::path FindFolder() {
    // The link leads to the program itself, so the working directory does not matter.
    const auto programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    return exists(programs / "assets") ? programs / "assets" : programs.parent_path() / "share/tavrin";
}

}  // namespace

std::string ReadText(std::string_view path) {
    static const std::filesystem::path folder = FindFolder();
    std::optional<std::string> text = ReadFile(folder / path);
    if (!text)
        throw std::runtime_error("Cannot read the asset " + (folder / path).string());
    return std::move(*text);
}

void ReadFields(std::string_view path, Field field) {
    try {
        ReadJson(ReadText(path), field, UnknownMembers::Refuse);
    } catch (const JsonError& error) {
        // The parser's message tells only the place inside the text, so the path is added.
        throw JsonError(Format("{0}: {1}", path, error.what()));
    }
}

}  // namespace engine::AssetFiles
