/*
 * Looks up the text for one key and writes it to the owner's label, again whenever the service
 * reports that it is initialized or that the language changed. The service comes from injection
 * or, failing that, from the global instance in OnCreate. Subscriptions last from OnEnable to
 * OnDisable.
 */
#include "foundation/localization/LocalizationWidget.h"

#include "engine/ui/Label.h"
#include "foundation/localization/LocalizationService.h"

using namespace engine;

namespace Tavrin::Localization {

void LocalizationWidget::SetKey(std::string key) {
    _key = std::move(key);
    Refresh();
}

void LocalizationWidget::Inject(Container& services) {
    _localizationService = services.TryResolve<LocalizationService>();
}

void LocalizationWidget::OnCreate() {
    _label = Owner().Require<ui::Label>();
    // A copy made at run time, such as a row of a list, is injected by nobody.
    if (!_localizationService)
        _localizationService = LocalizationService::Instance();
}

void LocalizationWidget::OnEnable() {
    if (!_localizationService)
        return;
    _localizationService->OnInitialized.Add(this, &LocalizationWidget::Refresh);
    _localizationService->OnLanguageChanged.Add(this, &LocalizationWidget::Refresh);
    // Catches up with a language change that went unheard while the widget was disabled.
    Refresh();
}

void LocalizationWidget::OnDisable() {
    if (!_localizationService)
        return;
    _localizationService->OnInitialized.RemoveAll(this);
    _localizationService->OnLanguageChanged.RemoveAll(this);
}

void LocalizationWidget::Refresh() {
    // With the label, the service or the key still missing, the label keeps its present text.
    if (_label && _localizationService && _localizationService->IsInitialized() && !_key.empty())
        _label->SetText(_localizationService->GetLocale(*this, _key));
}

}  // namespace Tavrin::Localization
