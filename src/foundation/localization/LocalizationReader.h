#pragma once

#include <map>
#include <string>
#include <vector>

namespace Tavrin::Localization {

/// The texts of one language, by key.
struct LanguageTable {
    std::string language;
    std::map<std::string, std::string, std::less<>> texts;
};

/// Reads a JSON object of objects of strings, and no other shape: reading stops at the first value that is not a
/// string, keeping what came before. Separators are optional, and \u escapes are not decoded.
std::vector<LanguageTable> ReadLanguageTables(std::string_view json);

}  // namespace Tavrin::Localization
