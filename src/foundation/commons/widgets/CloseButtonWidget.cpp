/*
 * While enabled, listens to the button beside it and passes a click on as a request to close the
 * current presenter.
 */
#include "foundation/commons/widgets/CloseButtonWidget.h"

#include "engine/scene/Container.h"
#include "foundation/commons/gui/GuiController.h"
#include "foundation/commons/widgets/BaseControls.h"

namespace BrellumCommons::GuiSystem {

void CloseButtonWidget::Inject(engine::Container& services) {
    services.Fill(_guiController);
}

void CloseButtonWidget::OnCreate() {
    _button = Owner().Require<BaseButton>();
}

void CloseButtonWidget::OnEnable() {
    _button->Clicked.Add(this, &CloseButtonWidget::CloseCurrentWindow);
}

void CloseButtonWidget::OnDisable() {
    // The button may already be gone when this runs, and then there is nothing to unsubscribe
    // from.
    if (_button)
        _button->Clicked.RemoveAll(this);
}

void CloseButtonWidget::CloseCurrentWindow() {
    IPresenter* current = _guiController->GetCurrentPresenterExcept(UIFlagsEnum::DontClose);
    // Clicks are ignored while the window is loading or already closing, so a quick double click
    // doesn't ask it to close twice.
    if (current && current->IsShown() && !current->IsLoading() && !current->IsClosing())
        current->CloseWindow(false);
}

}  // namespace BrellumCommons::GuiSystem
