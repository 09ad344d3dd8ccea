#pragma once

#include "engine/scene/Object.h"
#include "foundation/commons/gui/UILayerEnum.h"

namespace BrellumCommons::GuiSystem {

enum class UIFlagsEnum {
    None = 0,
    NoThrobber = 1,         ///< loading does not show the busy spinner
    HasFade = 2,            ///< the fader sits behind the topmost such window
    FadeClickIsClose = 4,   ///< a press on the fader closes it
    DontClose = 16,         ///< the close button passes over it
    DisableAutoStash = 32,  ///< it neither stashes other windows nor is stashed
    NoHomeButton = 64,      ///< for the window's own view
};

constexpr UIFlagsEnum operator|(UIFlagsEnum a, UIFlagsEnum b) {
    return static_cast<UIFlagsEnum>(static_cast<int>(a) | static_cast<int>(b));
}

/// A window's presenter, as the window manager sees it.
class IPresenter : public engine::Tracked {
public:
    virtual bool IsShown() const = 0;
    virtual bool IsLoading() const = 0;
    virtual bool IsClosing() const = 0;
    virtual UIFlagsEnum Flags() const = 0;
    virtual UILayerEnum Layer() const = 0;

    /// True when there is a view afterwards that this call has loaded.
    virtual engine::Task<bool> LoadWindow(engine::CancelToken token) = 0;
    virtual void CloseWindow(bool force) = 0;
    virtual void Home() = 0;
    virtual void Back() = 0;
    virtual void NativeBackButton() = 0;
    virtual void ShowWindow() = 0;
    virtual void HideWindow() = 0;
    /// None while no view is loaded.
    virtual engine::Object* GetViewTransform() const = 0;

    bool HasAnyFlag(UIFlagsEnum flags) const { return static_cast<int>(Flags()) & static_cast<int>(flags); }
};

/// Marks the presenters that the common installer binds, once they are listed in the engine's TypeRegistry.
class IBindablePresenter : public IPresenter {};

}  // namespace BrellumCommons::GuiSystem
