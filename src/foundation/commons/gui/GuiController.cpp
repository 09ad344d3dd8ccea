#include "foundation/commons/gui/GuiController.h"

#include "engine/input/Keyboard.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Inspect.h"
#include "foundation/commons/gui/FadeTo.h"

#include <algorithm>

using namespace engine;

namespace BrellumCommons::GuiSystem {

namespace {

constexpr float FadeSeconds = 0.25f;

bool IsAutoStash(const IPresenter& presenter) {
    return presenter.Layer() < UILayerEnum::Popups && !presenter.HasAnyFlag(UIFlagsEnum::DisableAutoStash);
}

template <class List, class Item>
bool RemoveFirst(List& list, const Item* item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

std::string_view NameOf(const IPresenter& presenter) {
    return TypeName(typeid(presenter));
}

std::string NamesOf(const GuiController::Layers& layers) {
    std::vector<std::string> names;
    std::ranges::transform(layers, std::back_inserter(names), LayerName);
    return Join(names, ", ");
}

void MoveView(const IPresenter& presenter, int index) {
    if (Object* view = presenter.GetViewTransform())
        view->SetSiblingIndex(index);
}

}  // namespace

// Lifecycle

void GuiController::OnCreate() {
    if (_throbber)
        _throbber->SetActive(false);
    _fader->SetActive(false);
    const auto& canvas = Owner().Require<ui::Canvas>();
    _renderCamera = canvas.mode == ui::Canvas::Mode::ThroughCamera ? canvas.camera : nullptr;
}

void GuiController::OnFrame() {
    if (Keyboard::Pressed(Key::Escape))
        if (IPresenter* current = GetCurrentPresenter())
            current->NativeBackButton();
}

void GuiController::OnLateFrame() {
    if (!std::exchange(_isDirty, false))
        return;
    // The fader would count among the windows of its layer.
    _fader->SetParent(&GetDisableRoot(), Keep::Local);
    for (const auto& [layer, table] : _presenterIndices)
        for (const WindowIndexTable::Entry& entry : table.InOrder())
            MoveView(*entry.presenter, entry.index);
    UpdateFade(false);
}

// Roots

Object* GuiController::GetRoot(UILayerEnum layer) const {
    const auto found = std::ranges::find(_layers, layer, &LayerObject::_layer);
    return found != _layers.end() ? found->_gameObject.Get() : nullptr;
}

Object& GuiController::GetDisableRoot() {
    if (!_disabledRoot)
        _disabledRoot = ui::AddBox(GetRoot(), "Disabled");
    _disabledRoot->SetActive(false);
    return *_disabledRoot;
}

// The current window

bool GuiController::IsIgnored(UILayerEnum layer) {
    return std::ranges::count(_ignoreLayers, layer) > 0;
}

IPresenter* GuiController::GetCurrentPresenter(UIFlagsEnum flags) const {
    IPresenter* topmost = nullptr;
    for (const auto& [layer, shown] : _presenters)
        for (IPresenter* presenter : shown)
            if (presenter && presenter->HasAnyFlag(flags) &&
                (!topmost || topmost->Layer() < layer || GetIndex(*topmost) <= GetIndex(*presenter)))
                topmost = presenter;
    return topmost;
}

IPresenter* GuiController::GetCurrentPresenterExcept(UIFlagsEnum flags, const LayerFilter& counts) const {
    IPresenter* last = nullptr;
    for (const auto& [layer, shown] : _presenters) {
        if (IsIgnored(layer) || (counts && !counts(layer, shown)))
            continue;
        for (IPresenter* presenter : shown)
            if (presenter && !presenter->HasAnyFlag(flags))
                last = presenter;
    }
    return last;
}

// Order

int GuiController::GetIndex(const IPresenter& presenter) const {
    const auto table = _presenterIndices.find(presenter.Layer());
    return table != _presenterIndices.end() ? table->second.IndexOf(presenter) : -1;
}

void GuiController::SetIndex(IPresenter& presenter) {
    MoveView(presenter, _presenterIndices[presenter.Layer()].Assign(presenter));
}

void GuiController::RemoveIndex(const IPresenter& presenter) {
    WindowIndexTable& table = _presenterIndices[presenter.Layer()];
    table.Remove(presenter);
    if (table.IsEmpty())
        _presenterIndices.erase(presenter.Layer());
}

// Showing, hiding and the stash

void GuiController::RegisterPresenter(IPresenter& presenter) {
    Presenters& shown = _presenters[presenter.Layer()];
    if (!GetRoot(presenter.Layer()))
        throw std::invalid_argument("Layer not found: " + LayerName(presenter.Layer()));
    SetIndex(presenter);
    shown.push_back(presenter);
    if (IsAutoStash(presenter))
        StashAllBut(presenter);
    _isDirty = true;
}

void GuiController::UnregisterPresenter(IPresenter& presenter) {
    const auto shown = _presenters.find(presenter.Layer());
    if (shown == _presenters.end())
        throw std::invalid_argument(Format("Failed to unregister presenter {0}: Layer {1} not found", NameOf(presenter),
                                           LayerName(presenter.Layer())));
    if (!RemoveFirst(shown->second, &presenter))
        throw std::invalid_argument(
            Format("Failed to unregister presenter {0}: Can't remove from the list", NameOf(presenter)));

    const auto belowPopups = [](UILayerEnum layer, const Presenters&) { return layer < UILayerEnum::Popups; };
    if (IsAutoStash(presenter) && !GetCurrentPresenterExcept(UIFlagsEnum::DisableAutoStash, belowPopups))
        UnStashLatest();
    _isDirty = true;
}

void GuiController::StashAllBut(const IPresenter& kept) {
    std::vector<IPresenter*> covered;
    for (const auto& [layer, shown] : _presenters)
        for (IPresenter* other : shown)
            if (other && other != &kept && IsAutoStash(*other) && std::ranges::count(covered, other) == 0)
                covered.push_back(other);

    for (IPresenter* other : covered) {
        other->HideWindow();
        _stash.push_back(other);
    }
}

void GuiController::UnStashLatest() {
    const auto latest =
        std::find_if(_stash.rbegin(), _stash.rend(), [](IPresenter* each) { return each && IsAutoStash(*each); });
    if (latest != _stash.rend())
        UnStashPresenter(**latest, true);
}

void GuiController::UnStashPresenter(IPresenter& presenter, bool showWindow) {
    if (!RemoveFirst(_stash, &presenter))
        throw std::invalid_argument(
            Format("Failed to unstash presenter {0}: Can't remove from the list", NameOf(presenter)));
    if (showWindow)
        presenter.ShowWindow();
    _isDirty = true;
}

void GuiController::RemoveFromStash(const IPresenter& presenter) {
    std::erase(_stash, &presenter);
}

// Closing

void GuiController::Close(UILayerEnum closeLayer) {
    Log::Info("Close " + LayerName(closeLayer));
    CloseStashed(false, [&](UILayerEnum layer) { return layer == closeLayer; });
    for (const Ref<IPresenter>& presenter : Presenters(_presenters[closeLayer]))
        CloseAndForget(*presenter, false);
    _presenters.erase(closeLayer);
    _isDirty = true;
}

GuiController::Presenters GuiController::CloseAll(bool force, const Layers& except) {
    Log::Info("Close all except " + NamesOf(except));
    const auto closes = [&](UILayerEnum layer) { return !IsIgnored(layer) && std::ranges::count(except, layer) == 0; };

    Presenters result = _stash;
    CloseStashed(force, closes);

    const std::map<UILayerEnum, Presenters, std::greater<>> highestFirst(_presenters.begin(), _presenters.end());
    for (const auto& [layer, shown] : highestFirst) {
        if (!closes(layer))
            continue;
        for (auto newest = shown.rbegin(); newest != shown.rend(); ++newest)
            CloseAndForget(**newest, force);
        _presenters.erase(layer);
        result.insert(result.end(), shown.begin(), shown.end());
    }
    _isDirty = true;
    return result;
}

void GuiController::CloseStashed(bool force, const std::function<bool(UILayerEnum layer)>& closes) {
    for (IPresenter* presenter : Presenters(_stash)) {
        if (presenter && closes(presenter->Layer())) {
            CloseAndForget(*presenter, force);
            RemoveFromStash(*presenter);
        }
    }
}

void GuiController::CloseAndForget(IPresenter& presenter, bool force) {
    presenter.CloseWindow(force);
    RemoveIndex(presenter);
}

// The fader

void GuiController::UpdateFade(bool animated) {
    const bool visible = PlaceFader();
    if (!animated)
        _fader->SetActive(visible);
    else if (visible != _fader->ActiveInHierarchy())
        AnimateFader(visible);
}

/// Puts it right behind the topmost window that asks for it; false when there is none.
bool GuiController::PlaceFader() {
    const IPresenter* faded = GetCurrentPresenter(UIFlagsEnum::HasFade);
    const Object* view = faded ? faded->GetViewTransform() : nullptr;
    if (!view)
        return false;
    _fader->SetParent(GetRoot(faded->Layer()), Keep::Local);
    _fader->SetSiblingIndex(std::numeric_limits<int>::max());
    _fader->SetSiblingIndex(view->SiblingIndex());
    return true;
}

void GuiController::AnimateFader(bool visible) {
    if (!_fader->Get<ui::CanvasGroup>())
        _fader->Add<ui::CanvasGroup>().alpha = _fader->ActiveInHierarchy() ? 1 : 0;
    auto& group = _fader->Require<ui::CanvasGroup>();
    _fader->SetActive(true);
    Tween::StopAll(group);
    FadeTo(group, visible ? 1 : 0, FadeSeconds).OnComplete([fader = _fader, visible] {
        if (!visible)
            fader->SetActive(false);
    });
}

void GuiController::OnPointerDown(const ui::PointerEvent& event) {
    if (ui::HitAt(event.position) != _fader.Get())
        return;
    IPresenter* faded = GetCurrentPresenter(UIFlagsEnum::HasFade);
    if (faded && faded->HasAnyFlag(UIFlagsEnum::FadeClickIsClose) && !faded->IsClosing())
        CloseAndForget(*faded, false);
}

// The busy spinner

void GuiController::SetThrobber(const void* locker) {
    _throbberLockers.push_back(locker);
    if (_throbber)
        _throbber->SetActive(true);
}

void GuiController::RemoveThrobber(const void* locker) {
    RemoveFirst(_throbberLockers, locker);
    if (_throbberLockers.empty() && _throbber)
        _throbber->SetActive(false);
}

}  // namespace BrellumCommons::GuiSystem
