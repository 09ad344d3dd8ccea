#include "foundation/commons/gui/WindowPresenter.h"

#include "engine/services/KeyedAssets.h"
#include "foundation/commons/gui/GuiController.h"
#include "foundation/utils/CancelRegistration.h"

using namespace engine;

namespace BrellumCommons::GuiSystem {

void WindowPresenter::Inject(Container& services) {
    services.Fill(_guiController);
}

void WindowPresenter::Initialize() {
    _assetKey = ViewName();
    if (_cts)
        _cts->Cancel();
    _cts.emplace();
}

void WindowPresenter::Dispose() {
    if (auto lifetime = std::exchange(_cts, std::nullopt))
        lifetime->Cancel();
}

CancelToken WindowPresenter::GetDisposeToken() const {
    return _cts ? _cts->Token() : CancelToken::AlreadyCancelled();
}

Task<bool> WindowPresenter::LoadWindow(CancelToken token) {
    token.ThrowIfCancelled();
    if (_isLoading || _view) {
        Log::Info(Format("Failed to load window '{0}': Already loading", ViewName()));
        co_return false;
    }

    _isLoading = true;
    const bool takesThrobber = !HasAnyFlag(UIFlagsEnum::NoThrobber);
    if (takesThrobber)
        _guiController->SetThrobber(this);
    const auto releaseThrobber = [gui = _guiController, locker = static_cast<const void*>(this)] {
        if (gui)
            gui->RemoveThrobber(locker);
    };
    const Utils::CancelRegistration onCancel(token, releaseThrobber);

    bool cancelled = false;
    try {
        co_await LoadView(token);
    } catch (const Cancelled&) {
        cancelled = true;
    } catch (...) {
        Log::Error(Format("Failed to load window {0}", ViewName()));
        Log::Exception();
        ReleaseView();
    }

    if (takesThrobber)
        releaseThrobber();
    _isLoading = false;
    _isLoaded = _view != nullptr;
    if (cancelled)
        throw Cancelled();
    co_return _isLoaded;
}

Task<> WindowPresenter::LoadView(CancelToken token) {
    const Ref<Object> layerRoot = _guiController->GetRoot(Layer());
    _view = co_await InstantiateView(_assetKey, _guiController->GetDisableRoot(), token);
    if (!_view) {
        Log::Error(Format("Failed to load window: Failed to load view of type {0}", ViewName()));
        co_return;
    }
    InjectView();
    _view->Owner().SetActive(false);
    _view->Owner().SetParent(layerRoot, Keep::Local);
    co_await OnLoading(token);
}

void WindowPresenter::InjectView() {
    if (Container* services = Container::OfScene())
        services->InjectTree(_view->Owner());
    else
        Log::Error("Failed to inject to " + _view->Name());
}

Task<bool> WindowPresenter::LoadAndShowWindow(CancelToken token) {
    const bool loaded = co_await LoadWindow(token);
    if (loaded)
        ShowWindow();
    co_return loaded;
}

void WindowPresenter::ShowWindow() {
    Object& window = _view->Owner();
    _isShown = true;
    window.SetActive(true);
    OnShow();
}

void WindowPresenter::HideWindow() {
    _isShown = false;
    OnHide();
    _view->Owner().SetActive(false);
}

void WindowPresenter::CloseWindow(bool) {
    _isClosing = true;
    try {
        _guiController->RemoveFromStash(*this);
        if (_isShown)
            HideWindow();
        ReleaseView();
        _guiController->RemoveIndex(*this);
    } catch (...) {
        _isClosing = false;
        throw;
    }
    _isClosing = false;
}

void WindowPresenter::ReleaseView() {
    if (Object* window = GetViewTransform()) {
        // It lives until the frame's end, and must not count among its layer's windows when they are put in order.
        window->SetParent(&_guiController->GetDisableRoot(), Keep::Local);
        try {
            KeyedAssets::Release(*window);
        } catch (...) {
            Log::Error("Failed to release instance " + window->Name());
            Log::Exception();
            window->Destroy();
        }
    }
    _view = nullptr;
    _isLoaded = false;
}

void WindowPresenter::Home() {
    _guiController->CloseAll({UILayerEnum::Main});
}

}  // namespace BrellumCommons::GuiSystem
