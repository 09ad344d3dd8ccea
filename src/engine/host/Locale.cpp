/*
 * Finds the system's locale and turns a locale into the English name of its language. OfSystem
 * asks the environment first and SDL second; LanguageOf cuts out the language code and looks it up
 * in a table.
 */
#include "engine/host/Locale.h"

#include "engine/core/Text.h"

#include <SDL.h>

namespace engine::Locale {
namespace {

// Codes are in lower case, because LanguageOf lowers its input before comparing.
constexpr std::pair<std::string_view, std::string_view> Languages[] = {
    {"", "English"},    {"c", "English"},  {"posix", "English"}, {"be", "Belarusian"}, {"de", "German"},
    {"en", "English"},  {"es", "Spanish"}, {"fr", "French"},     {"id", "Indonesian"}, {"it", "Italian"},
    {"ja", "Japanese"}, {"ko", "Korean"},  {"nl", "Dutch"},      {"pl", "Polish"},     {"pt", "Portuguese"},
    {"ru", "Russian"},  {"tr", "Turkish"}, {"uk", "Ukrainian"},  {"zh", "Chinese"},
};

}  // namespace

std::string OfSystem() {
    // These two outrank LANG, but SDL does not look at them.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES"}) {
        if (const char* value = SDL_getenv(variable); value && *value)
            return value;
    }
    // SDL lists the preferred locale first and leaves the list to the caller to free.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> preferred(SDL_GetPreferredLocales(), SDL_free);
    return preferred && preferred->language ? preferred->language : "";
}

std::string LanguageOf(std::string_view locale) {
    // Cuts at the first separator: "pt_BR.UTF-8" gives "pt". Without one, the whole text is the
    // code.
    const std::string code = ToLower(locale.substr(0, locale.find_first_of("_-.@")));
    for (const auto& [known, name] : Languages) {
        if (known == code)
            return std::string(name);
    }
    return "Unknown";
}

}  // namespace engine::Locale
