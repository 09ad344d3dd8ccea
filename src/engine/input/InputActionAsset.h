#pragma once

#include "engine/input/InputAction.h"
#include "engine/scene/Resources.h"

#include <memory>

namespace engine {

class InputActionAsset;

/// Actions that are switched on and off together.
class InputActionMap : public Tracked {
public:
    InputActionMap(InputActionAsset& asset, std::string name) : _asset(asset), _name(std::move(name)) {}

    const std::string& Name() const { return _name; }
    InputActionAsset& OwningAsset() const { return _asset; }
    const std::vector<std::unique_ptr<InputAction>>& Actions() const { return _actions; }
    /// None when there is no such action.
    InputAction* FindAction(std::string_view name) const;

    /// Whether any of its actions is.
    bool Enabled() const;
    void Enable();
    void Disable();

private:
    friend class InputActionAsset;

    InputActionAsset& _asset;
    std::string _name;
    std::vector<std::unique_ptr<InputAction>> _actions;
};

/// Maps of actions, described in JSON. Its actions start disabled. Controls.h lists the paths.
///
///     {"name": "Driving", "maps": [{"name": "Vehicle", "actions": [
///         {"name": "Horn", "kind": "Button", "bindings": [{"path": "Keyboard/h"}]},
///         {"name": "Steering", "kind": "Value", "expects": "Axis", "bindings": [
///             {"composite": "Axis", "name": "Keys", "group": "KeyboardMouse", "parts": [
///                 {"name": "negative", "path": "Keyboard/a"}, {"name": "positive", "path": "Keyboard/d"}]},
///             {"path": "Gamepad/leftStick/x", "processors": {"deadZone": 0.15, "scale": [1, 1]}}]}]}]}
class InputActionAsset : public Asset {
public:
    /// Malformed text and unknown paths are logged, and give none.
    static std::shared_ptr<InputActionAsset> FromJson(std::string_view json);
    /// Raised when an override of one of the asset's bindings is set or removed.
    static inline Event<InputActionAsset&> BoundControlsChanged;

    InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;

    std::vector<InputAction*> Actions() const;
    /// None when there is no such map.
    InputActionMap* FindMap(std::string_view name) const;
    /// By "action" or "map/action"; none when there is no such action.
    InputAction* FindAction(std::string_view name) const;

    /// Whether any of its actions is.
    bool Enabled() const;
    void Enable();
    void Disable();

    std::string SaveOverrides() const;
    /// Replaces every override. Malformed text is logged, changes nothing and answers false.
    bool LoadOverrides(std::string_view json);

private:
    void Update();

    std::vector<std::unique_ptr<InputActionMap>> _maps;
};

}  // namespace engine
