#pragma once

#include "foundation/commons/gui/GuiController.h"
#include "foundation/commons/gui/SimplePresenter.h"

namespace BrellumCommons::GuiSystem {

/// A presenter that is registered with the window manager while it is shown, so that order, stash, fader and the back
/// key apply to it. Content lists it with `TypeRegistry::Add<TaxiPresenter>()`, and registers its view's template under
/// the view's class name.
template <class T>
class BasePresenter : public SimplePresenter<T> {
public:
    void ShowWindow() override {
        this->_guiController->RegisterPresenter(*this);
        SimplePresenter<T>::ShowWindow();
    }

    void HideWindow() override {
        SimplePresenter<T>::HideWindow();
        this->_guiController->UnregisterPresenter(*this);
    }
};

}  // namespace BrellumCommons::GuiSystem
