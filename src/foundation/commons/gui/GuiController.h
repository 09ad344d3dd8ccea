#pragma once

#include "engine/ui/PointerEvent.h"
#include "foundation/commons/gui/WindowIndexTable.h"

#include <map>

namespace engine {
class Camera;
}

namespace BrellumCommons::GuiSystem {

/// The window manager, on the root of a canvas. It keeps the shown windows in order, stashes a full window while a
/// newer one covers it, places the fader, shows the busy spinner, and passes the back key on.
class GuiController final : public engine::Component, public engine::ui::IPressListener {
public:
    using Presenters = std::vector<engine::Ref<IPresenter>>;
    using Layers = std::vector<UILayerEnum>;
    using LayerFilter = std::function<bool(UILayerEnum layer, const Presenters& shown)>;

    struct LayerObject {
        UILayerEnum _layer = UILayerEnum::None;
        engine::Ref<engine::Object> _gameObject;
        FIELDS(LayerObject, _layer, _gameObject)
    };

    engine::Ref<engine::Object> _throbber;
    engine::Ref<engine::Object> _fader;
    std::vector<LayerObject> _layers;
    FIELDS(GuiController, _throbber, _fader, _layers)

    /// None unless the canvas is drawn through a camera.
    engine::Ref<engine::Camera> RenderCamera() const { return _renderCamera; }
    void SetRenderCamera(engine::Ref<engine::Camera> camera) { _renderCamera = camera; }

    engine::Object& GetRoot() const { return Owner(); }
    /// None when the canvas has no such layer.
    engine::Object* GetRoot(UILayerEnum layer) const;
    /// The inactive holder under which windows are instantiated.
    engine::Object& GetDisableRoot();

    // A presenter calls these as it is shown, hidden and closed.
    void RegisterPresenter(IPresenter& presenter);
    void UnregisterPresenter(IPresenter& presenter);
    void RemoveFromStash(const IPresenter& presenter);
    void RemoveIndex(const IPresenter& presenter);

    /// The spinner shows while anyone holds it.
    void SetThrobber(const void* locker);
    void RemoveThrobber(const void* locker);

    /// The newest window of the highest layer. Like most queries, it passes over the Debug and Tutorial layers.
    IPresenter* GetCurrentPresenter() const { return GetCurrentPresenterExcept(UIFlagsEnum::None); }
    /// The topmost window, of any layer, that has one of the flags.
    IPresenter* GetCurrentPresenter(UIFlagsEnum flags) const;
    IPresenter* GetCurrentPresenterExcept(UIFlagsEnum flags, const LayerFilter& counts = nullptr) const;
    bool HasOverlay(const IPresenter& presenter) const { return GetCurrentPresenter() != &presenter; }

    void Close(UILayerEnum closeLayer);
    /// Answers all that were stashed, closed or not, and then the shown ones that it closed.
    Presenters CloseAll(bool force, const Layers& except);
    Presenters CloseAll(const Layers& except) { return CloseAll(false, except); }

    void UpdateFade(bool animated);
    void OnPointerDown(const engine::ui::PointerEvent& event) override;

private:
    static constexpr std::array _ignoreLayers{UILayerEnum::Debug, UILayerEnum::Tutorial};

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    static bool IsIgnored(UILayerEnum layer);
    int GetIndex(const IPresenter& presenter) const;
    void SetIndex(IPresenter& presenter);

    void StashAllBut(const IPresenter& kept);
    void UnStashLatest();
    void UnStashPresenter(IPresenter& presenter, bool showWindow);
    void CloseStashed(bool force, const std::function<bool(UILayerEnum layer)>& closes);
    void CloseAndForget(IPresenter& presenter, bool force);

    bool PlaceFader();
    void AnimateFader(bool visible);

    engine::Ref<engine::Camera> _renderCamera;
    std::map<UILayerEnum, WindowIndexTable> _presenterIndices;
    Presenters _stash;                              ///< oldest first
    std::map<UILayerEnum, Presenters> _presenters;  ///< the shown ones, oldest first
    std::vector<const void*> _throbberLockers;
    engine::Ref<engine::Object> _disabledRoot;
    bool _isDirty = false;
};

}  // namespace BrellumCommons::GuiSystem
