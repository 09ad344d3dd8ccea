#pragma once

#include "foundation/commons/assets/AssetLoader.h"
#include "foundation/commons/gui/BaseView.h"
#include "foundation/commons/gui/WindowPresenter.h"

namespace BrellumCommons::GuiSystem {

/// The presenter of a view of class T that the window manager knows nothing of.
template <std::derived_from<IWindow> T>
class SimplePresenter : public WindowPresenter {
protected:
    /// None while it is not loaded.
    engine::Ref<T> View() const { return static_cast<T*>(_view.Get()); }

private:
    std::string_view ViewName() const final { return engine::TypeName<T>(); }

    engine::Task<engine::Ref<engine::Component>> InstantiateView(std::string key, engine::Ref<engine::Object> parent,
                                                                 engine::CancelToken token) final {
        co_return co_await AssetLoader::InstantiatePrefabAsync<T>(key, parent, token);
    }
};

}  // namespace BrellumCommons::GuiSystem
