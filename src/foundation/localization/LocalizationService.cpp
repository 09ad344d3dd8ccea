/*
 * Loads the language tables once, chooses a language and answers lookups from that language's
 * table alone. Until the tables are loaded, _l10n is empty, and every lookup logs an error and
 * returns the marked key. Initialize fills the tables before it detects the language, because
 * detection accepts only a language that has a table.
 */
#include "foundation/localization/LocalizationService.h"

#include "engine/core/Application.h"
#include "engine/scene/Resources.h"
#include "foundation/utils/LogContext.h"

#include <algorithm>

using namespace engine;

namespace Tavrin::Localization {

namespace {

/// From the device's language to the name of its table.
const std::map<std::string, std::string> LanguageMap = {
    {"English", "English"}, {"Russian", "Russian"},       {"Ukrainian", "Ukrainian"},
    {"Turkish", "Turkish"}, {"Portuguese", "Portuguese"},
};

}  // namespace

void LocalizationService::Initialize() {
    // Set before loading, so that after a failed load callers still reach the service and get
    // marked keys; OnInitialized is not raised then.
    _instance = this;
    const auto resource = Resources::Load<std::string>(LocalizationRelativePath);
    if (!resource) {
        Log::Error(Format("[Localization] Failed to load localization file at {0}", LocalizationRelativePath));
        return;
    }
    // Malformed JSON gives an empty list, which still counts as initialized; lookups then fail
    // with "Language not found".
    _l10n = ReadLanguageTables(*resource);
    _currentLanguage = DetectLanguage();
    Log::Info(
        Format("[Localization] Detected system language: {0} -> {1}", Application::systemLanguage, _currentLanguage));
    OnInitialized();
}

// "Turkish" is chosen when its table was loaded. An unmapped language such as "German", or a
// mapped one without a table, gives "English", even if that table is missing too.
std::string LocalizationService::DetectLanguage() const {
    const auto mapped = LanguageMap.find(Application::systemLanguage);
    return mapped != LanguageMap.end() && FindTable(mapped->second) ? mapped->second : "English";
}

// The pointer leads into _l10n and holds only until the tables are replaced.
const LanguageTable* LocalizationService::FindTable(std::string_view language) const {
    if (!_l10n)
        return nullptr;
    const auto found = std::ranges::find(*_l10n, language, &LanguageTable::language);
    return found != _l10n->end() ? &*found : nullptr;
}

std::string LocalizationService::Lookup(const Component* context, std::string_view key,
                                        const std::vector<TextValue>& args) const {
    // Shared by all failures: logs the message and returns the marked key, so menu_exit becomes
    // %menu_exit%.
    const auto fail = [&](void (*log)(std::string_view), std::string message) {
        log(Utils::WithContext(std::move(message), context));
        return Format("%{0}%", key);
    };

    if (!IsInitialized())
        return fail(Log::Error, "[Localization] Failed to get locale: Service not initialized");
    const LanguageTable* table = FindTable(_currentLanguage);
    if (!table)
        return fail(Log::Error, "[Localization] Failed to get locale: Language not found: " + _currentLanguage);
    const auto found = table->texts.find(key);
    if (found == table->texts.end())
        return fail(Log::Warning, Format("[Localization] Key not found: {0}", key));

    try {
        // Without arguments the text skips formatting, so braces in it are harmless and stay
        // visible.
        return args.empty() ? found->second : FormatList(found->second, args);
    } catch (const FormatError& failure) {
        return fail(Log::Error, Format("[Localization] Failed to format locale for key {0}: {1}", key, failure.what()));
    }
}

void LocalizationService::SetLanguage(std::string_view language) {
    if (!FindTable(language)) {
        Log::Warning(Format("[Localization] Language not found: {0}, keeping {1}", language, _currentLanguage));
        return;
    }
    if (language == _currentLanguage)
        return;
    // Assigned before the event, so that listeners who refresh their texts already read the new
    // table.
    _currentLanguage = language;
    OnLanguageChanged();
    Log::Info(Format("[Localization] Language changed to: {0}", language));
}

std::vector<std::string> LocalizationService::GetAvailableLanguages() const {
    std::vector<std::string> languages;
    // The "tags" table is loaded like the others but is not listed as a language. Before loading,
    // the list is empty.
    if (_l10n)
        for (const LanguageTable& table : *_l10n)
            if (table.language != "tags")
                languages.push_back(table.language);
    return languages;
}

}  // namespace Tavrin::Localization
