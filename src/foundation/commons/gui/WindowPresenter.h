#pragma once

#include "engine/scene/Container.h"
#include "foundation/commons/gui/IPresenter.h"

namespace BrellumCommons::GuiSystem {

class GuiController;

/// Loads, shows, hides and closes one window view, whatever its class. Derive from SimplePresenter or BasePresenter.
class WindowPresenter : public IBindablePresenter, public engine::Initializable, public engine::Disposable {
public:
    /// An override that takes more services calls this one too.
    virtual void Inject(engine::Container& services);
    void Initialize() override;
    void Dispose() override;

    bool IsShown() const final { return _isShown; }
    bool IsLoading() const final { return _isLoading; }
    bool IsClosing() const final { return _isClosing; }
    bool IsLoaded() const { return _isLoaded; }
    UIFlagsEnum Flags() const override { return UIFlagsEnum::None; }
    engine::Object* GetViewTransform() const final { return _view ? &_view->Owner() : nullptr; }

    // Both throw when there is no view.
    void ShowWindow() override;
    void HideWindow() override;

    void CloseWindow(bool force) override;
    /// Closes all windows but those of the Main layer.
    void Home() override;
    void Back() override { CloseWindow(false); }
    void NativeBackButton() override { Back(); }

protected:
    engine::Task<bool> LoadWindow(engine::CancelToken token) override;
    engine::Task<bool> LoadAndShowWindow(engine::CancelToken token);
    /// Cancelled outside the time from Initialize to Dispose.
    engine::CancelToken GetDisposeToken() const;

    /// The view exists, and is still inactive.
    virtual engine::Task<> OnLoading(engine::CancelToken) { return {}; }
    virtual void OnShow() {}
    virtual void OnHide() {}

    engine::Ref<GuiController> _guiController;
    engine::Ref<engine::Component> _view;

private:
    virtual std::string_view ViewName() const = 0;
    virtual engine::Task<engine::Ref<engine::Component>>
    InstantiateView(std::string key, engine::Ref<engine::Object> parent, engine::CancelToken token) = 0;

    engine::Task<> LoadView(engine::CancelToken token);
    void InjectView();
    void ReleaseView();

    bool _isShown = false;
    bool _isLoading = false;
    bool _isLoaded = false;
    bool _isClosing = false;
    std::string _assetKey;
    std::optional<engine::CancelSource> _cts;
};

}  // namespace BrellumCommons::GuiSystem
