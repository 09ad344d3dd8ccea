#pragma once

#include "engine/scene/Container.h"
#include "foundation/di/IGlobalBindable.h"
#include "foundation/localization/LocalizationReader.h"

#include <optional>

namespace Tavrin::Localization {

/// Serves every text that the player reads, by key. A text that cannot be given shows as "%key%".
class LocalizationService : public engine::Tracked, public engine::Initializable, public Pendra::Di::IGlobalBindable {
public:
    static constexpr std::string_view LocalizationRelativePath = "Localization/l10n";

    /// None before Initialize.
    static LocalizationService* Instance() { return _instance; }

    engine::Event<> OnInitialized;
    engine::Event<> OnLanguageChanged;

    /// Loads the tables and picks the device's language.
    void Initialize() override;
    bool IsInitialized() const { return _l10n.has_value(); }

    /// With arguments, the text is a pattern for engine::Format.
    template <class... Args>
    std::string GetLocale(std::string_view key, const Args&... args) const {
        return Lookup(nullptr, key, {engine::TextValue(args)...});
    }
    /// A failure's log line also names the context's object.
    template <class... Args>
    std::string GetLocale(const engine::Component& context, std::string_view key, const Args&... args) const {
        return Lookup(&context, key, {engine::TextValue(args)...});
    }

    const std::string& CurrentLanguage() const { return _currentLanguage; }
    /// The choice is not stored.
    void SetLanguage(std::string_view language);
    std::vector<std::string> GetAvailableLanguages() const;

private:
    std::string Lookup(const engine::Component* context, std::string_view key,
                       const std::vector<engine::TextValue>& args) const;
    const LanguageTable* FindTable(std::string_view language) const;
    std::string DetectLanguage() const;

    static inline engine::Ref<LocalizationService> _instance;

    std::string _currentLanguage = "English";
    std::optional<std::vector<LanguageTable>> _l10n;
};

/// The text of a key, or `fallback` when there is no localization service.
template <class... Args>
std::string LocaleOr(std::string_view fallback, std::string_view key, const Args&... args) {
    const LocalizationService* service = LocalizationService::Instance();
    return service ? service->GetLocale(key, args...) : std::string(fallback);
}

}  // namespace Tavrin::Localization
