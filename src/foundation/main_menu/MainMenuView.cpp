/*
 * Passes the clicks of three buttons on as the view's own events and writes the button labels in
 * the current language. OnCreate finds labels that were not assigned, OnEnable subscribes and
 * localizes, and OnDisable unsubscribes.
 */
#include "foundation/main_menu/MainMenuView.h"

#include "foundation/localization/CommonLocales.h"
#include "foundation/localization/LocalizationService.h"

using namespace engine;

namespace Tavrin::UI {

using namespace Localization;

namespace {

// An assigned label wins over the search. Without a button the label stays as it is, and Localize
// tolerates an empty one.
void FindLabel(Ref<ui::Label>& label, const ui::Button* button) {
    if (button && !label)
        label = button->Owner().GetInChildren<ui::Label>();
}

void Localize(ui::Label* label, std::string_view key) {
    const LocalizationService* service = LocalizationService::Instance();
    // Before the service is initialized the label keeps its text until the next language change or
    // enabling.
    if (label && service && service->IsInitialized())
        label->SetText(service->GetLocale(key));
}

}  // namespace

void MainMenuView::OnCreate() {
    FindLabel(_continueBtnLabel, _continueBtn);
    FindLabel(_newGameBtnLabel, _newGameBtn);
    FindLabel(_exitBtnLabel, _exitBtn);
}

void MainMenuView::OnEnable() {
    _continueBtn->Clicked.Add(this, [this] { ContinueBtnPressed(); });
    _newGameBtn->Clicked.Add(this, [this] { NewGameBtnPressed(); });
    _exitBtn->Clicked.Add(this, [this] { ExitBtnPressed(); });
    // Needed on each enabling, because language changes are not heard while the view is disabled.
    LocalizeLabels();
    if (LocalizationService* service = LocalizationService::Instance())
        service->OnLanguageChanged.Add(this, &MainMenuView::LocalizeLabels);
}

void MainMenuView::OnDisable() {
    for (ui::Button* button : {_continueBtn, _newGameBtn, _exitBtn})
        if (button)
            button->Clicked.RemoveAll(this);
    if (LocalizationService* service = LocalizationService::Instance())
        service->OnLanguageChanged.RemoveAll(this);
}

void MainMenuView::LocalizeLabels() {
    Localize(_continueBtnLabel, CommonLocales::MenuContinue);
    Localize(_newGameBtnLabel, CommonLocales::MenuNewGame);
    Localize(_exitBtnLabel, CommonLocales::MenuExit);
}

}  // namespace Tavrin::UI
