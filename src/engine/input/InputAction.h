#pragma once

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/input/Controls.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

class InputActionMap;

enum class ActionKind {
    Button,       ///< performed when pressed, canceled when released
    Value,        ///< started on leaving zero, performed on each change, canceled on coming back
    PassThrough,  ///< performed on each change, also the one to zero
};

/// Several buttons as one value. The parts are named "negative" and "positive"; or "up", "down", "left" and "right".
enum class Composite { None, Axis, Vector2 };

/// Reshapes a binding's value: first the dead zone, then the scale.
struct InputProcessors {
    float deadZone = 0;  ///< less than this reads as zero, and the rest is stretched to begin there
    Vec2 scale{1, 1};    ///< a negative one inverts
    FIELDS(InputProcessors, deadZone, scale)
};

/// Ties an action to a control. A composite has no path of its own, and its parts follow it in the action's list.
struct InputBinding {
    std::string id;  ///< a GUID; unless the asset gives one, it is made from the binding's place and default path
    std::string name;
    std::string path;
    std::string group;
    Composite composite = Composite::None;
    bool isPartOfComposite = false;
    InputProcessors processors;
    std::optional<std::string> overridePath;

    bool IsComposite() const { return composite != Composite::None; }
    const std::string& EffectivePath() const { return overridePath ? *overridePath : path; }
};

struct DisplayStringOptions {
    bool dontUseShortDisplayNames = false;
    bool dontOmitDevice = false;
    bool ignoreBindingOverrides = false;
    FIELDS(DisplayStringOptions, dontUseShortDisplayNames, dontOmitDevice, ignoreBindingOverrides)
};

/// A binding as the player reads it. A composite joins its parts ("A/D") and names no layout or control.
struct BindingDisplay {
    std::string text;
    std::string deviceLayout;
    std::string controlPath;  ///< without the device: "dpad/up"
};

/// Something that the player can do. Of its bindings, the one that is moved furthest gives its value. The events are
/// raised at the start of the frame.
class InputAction : public Tracked {
public:
    InputAction(InputActionMap& map, std::string name, ActionKind kind, ControlType expects,
                std::vector<InputBinding> bindings);

    Event<InputAction&> Started;
    Event<InputAction&> Performed;
    Event<InputAction&> Canceled;

    const std::string& Name() const { return _name; }
    InputActionMap& Map() const { return _map; }
    ControlType ExpectedControlType() const { return _expects; }

    bool Enabled() const { return _enabled; }
    /// A button that is already down counts only once it is pressed again.
    void Enable();
    /// Cancels it if it is under way. A disabled action reads zero.
    void Disable();

    float Value() const { return _value.x; }
    Vec2 Vector() const { return _value; }

    const std::vector<InputBinding>& Bindings() const { return _bindings; }
    /// -1 when there is none.
    int BindingIndex(std::string_view id) const;
    BindingDisplay Display(int bindingIndex, DisplayStringOptions options = {}) const;
    void SetOverride(int bindingIndex, std::string path);
    void RemoveOverride(int bindingIndex);

private:
    friend class InputActionAsset;

    void Update();
    void UpdateButton(bool down);
    void UpdateValue();
    void Perform();
    Vec2 Read() const;
    Vec2 ReadBinding(std::size_t index) const;
    Vec2 ReadComposite(std::size_t index) const;
    void ChangeOverride(int bindingIndex, std::optional<std::string> path);
    void ResolveControls();

    InputActionMap& _map;
    std::string _name;
    ActionKind _kind;
    ControlType _expects;
    std::vector<InputBinding> _bindings;
    std::vector<const Control*> _controls;  ///< one for each binding
    Vec2 _value;
    bool _enabled = false;
    bool _underWay = false;
    bool _wasDown = false;
};

}  // namespace engine
