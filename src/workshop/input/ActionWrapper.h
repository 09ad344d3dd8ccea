#pragma once

#include "engine/input/InputActionAsset.h"

namespace Tavrin::Input {

/// Owns an action asset that is described in the code, with one map named "Player".
class ActionWrapper {
public:
    engine::InputActionAsset& Asset() const { return *_asset; }
    engine::InputActionMap& Player() const { return *_asset->FindMap("Player"); }
    /// None when there is no such action.
    engine::InputAction* FindAction(std::string_view name) const { return _asset->FindAction(name); }
    void Enable() const { _asset->Enable(); }
    void Disable() const { _asset->Disable(); }

protected:
    explicit ActionWrapper(std::string_view json) : _asset(engine::InputActionAsset::FromJson(json)) {}

private:
    std::shared_ptr<engine::InputActionAsset> _asset;
};

/// The primary touch.
class TouchControl : public ActionWrapper {
public:
    TouchControl();

    engine::InputAction& TouchDelta() const { return *FindAction("TouchDelta"); }
    engine::InputAction& TouchStart() const { return *FindAction("TouchStart"); }
    engine::InputAction& TouchPosition() const { return *FindAction("TouchPosition"); }
};

/// The desktop's on-foot keys.
class KeyboardAndMouse : public ActionWrapper {
public:
    KeyboardAndMouse();

    engine::InputAction& Move() const { return *FindAction("Move"); }
    engine::InputAction& Look() const { return *FindAction("Look"); }
    engine::InputAction& Interaction() const { return *FindAction("Interaction"); }
    engine::InputAction& Crouch() const { return *FindAction("Crouch"); }
    engine::InputAction& AltInteraction() const { return *FindAction("AltInteraction"); }
};

}  // namespace Tavrin::Input
