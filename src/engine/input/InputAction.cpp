/*
 * Turns the values of bound controls into Started, Performed and Canceled events. Update reads the
 * bindings, keeps the strongest value and passes it on to UpdateButton or UpdateValue; `_underWay`
 * remembers that a cancel is still owed. `_controls` runs parallel to `_bindings` and must be
 * resolved again whenever a path changes.
 */
#include "engine/input/InputAction.h"

#include "engine/input/InputActionAsset.h"

namespace engine {
namespace {

Vec2 Processed(Vec2 value, const InputProcessors& processors) {
    // With a dead zone of 0.2, a length of 0.6 becomes (0.6 - 0.2) / (1 - 0.2) = 0.5, in the same
    // direction.
    if (processors.deadZone > 0)
        value = Normalized(value) * InverseLerp(processors.deadZone, 1, Length(value));
    return value * processors.scale;
}

Vec2 DirectionOfPart(std::string_view part) {
    if (part == "up" || part == "down")
        return {0, part == "up" ? 1 : -1};
    // Any other name, not just "negative" and "left", points to the negative side.
    return {part == "positive" || part == "right" ? 1 : -1, 0};
}

}  // namespace

InputAction::InputAction(InputActionMap& map, std::string name, ActionKind kind, ControlType expects,
                         std::vector<InputBinding> bindings)
    : _map(map), _name(std::move(name)), _kind(kind), _expects(expects), _bindings(std::move(bindings)) {
    if (_kind == ActionKind::Button)
        _expects = ControlType::Button;
    ResolveControls();
}

void InputAction::Enable() {
    if (std::exchange(_enabled, true))
        return;
    _wasDown = Length(Read()) >= Controls::PressPoint;
}

void InputAction::Disable() {
    _enabled = false;
    // The state is cleared before the event, so a listener finds the action disabled and at zero.
    _value = {};
    if (std::exchange(_underWay, false))
        Canceled(*this);
}

void InputAction::Update() {
    if (!_enabled)
        return;
    const Vec2 previous = std::exchange(_value, Read());
    if (_kind == ActionKind::Button)
        UpdateButton(Length(_value) >= Controls::PressPoint);
    else if (_value != previous)
        UpdateValue();
}

void InputAction::UpdateButton(bool down) {
    // A button held through Enable has `_wasDown` set but is not under way, so letting go of it
    // raises nothing.
    if (down == std::exchange(_wasDown, down))
        return;
    if (down)
        Perform();
    else if (std::exchange(_underWay, false))
        Canceled(*this);
}

void InputAction::UpdateValue() {
    if (_kind == ActionKind::PassThrough) {
        // Set before the event, as a listener may destroy the action. It also tells Disable
        // whether to raise Canceled.
        _underWay = _value != Vec2();
        Performed(*this);
    } else if (_value != Vec2()) {
        Perform();
    } else if (std::exchange(_underWay, false)) {
        Canceled(*this);
    }
}

void InputAction::Perform() {
    // A listener may disable or destroy the action.
    const Ref<InputAction> self = this;
    if (!std::exchange(_underWay, true))
        Started(*this);
    // `self` is tested first, because `_underWay` is gone with a destroyed action. Disabling it in
    // Started clears `_underWay`, and Performed is skipped.
    if (self && _underWay)
        Performed(*this);
}

Vec2 InputAction::Read() const {
    Vec2 strongest;
    for (std::size_t index = 0; index < _bindings.size(); ++index) {
        if (_bindings[index].isPartOfComposite)
            continue;
        const Vec2 value = ReadBinding(index);
        // Values are not added up: a stick at 0.6 to the right loses to a key pulling 1 to the
        // left. On a tie the earlier binding wins.
        if (SquaredLength(value) > SquaredLength(strongest))
            strongest = value;
    }
    return strongest;
}

Vec2 InputAction::ReadBinding(std::size_t index) const {
    const InputBinding& binding = _bindings[index];
    if (binding.IsComposite())
        return Processed(ReadComposite(index), binding.processors);
    return _controls[index] ? Processed(_controls[index]->read(), binding.processors) : Vec2();
}

Vec2 InputAction::ReadComposite(std::size_t index) const {
    Vec2 sum;
    for (std::size_t part = index + 1; part < _bindings.size() && _bindings[part].isPartOfComposite; ++part)
        sum += DirectionOfPart(_bindings[part].name) * ReadBinding(part).x;
    // Up and right give (1, 1), cut to about (0.71, 0.71), so a diagonal is no stronger than a
    // straight push; left and right together cancel out.
    return ClampLength(sum, 1);
}

int InputAction::BindingIndex(std::string_view id) const {
    const auto binding =
        std::ranges::find_if(_bindings, [id](const InputBinding& each) { return EqualsIgnoringCase(each.id, id); });
    return binding == _bindings.end() ? -1 : static_cast<int>(binding - _bindings.begin());
}

BindingDisplay InputAction::Display(int bindingIndex, DisplayStringOptions options) const {
    // A bad index, such as the -1 of BindingIndex, throws std::out_of_range.
    const InputBinding& binding = _bindings.at(bindingIndex);
    if (binding.IsComposite()) {
        std::vector<std::string> parts;
        for (int part = bindingIndex + 1; part < std::ssize(_bindings) && _bindings[part].isPartOfComposite; ++part)
            parts.push_back(Display(part, options).text);
        return {.text = Join(parts, "/")};
    }

    const Control* control = Controls::Find(options.ignoreBindingOverrides ? binding.path : binding.EffectivePath());
    if (!control)
        return {};
    std::string text = options.dontUseShortDisplayNames ? control->displayName : control->shortName;
    if (options.dontOmitDevice)
        text += " [" + control->device + "]";
    return {.text = text, .deviceLayout = Controls::LayoutOf(*control), .controlPath = control->name};
}

void InputAction::SetOverride(int bindingIndex, std::string path) {
    ChangeOverride(bindingIndex, std::move(path));
}

void InputAction::RemoveOverride(int bindingIndex) {
    ChangeOverride(bindingIndex, std::nullopt);
}

void InputAction::ChangeOverride(int bindingIndex, std::optional<std::string> path) {
    // Setting the same override again resolves nothing and notifies nobody.
    if (path == std::exchange(_bindings.at(bindingIndex).overridePath, path))
        return;
    // Comes before the notice, so that whoever it reaches already reads the new control.
    ResolveControls();
    InputActionAsset::BoundControlsChanged(_map.OwningAsset());
}

void InputAction::ResolveControls() {
    _controls.clear();
    // A path that finds nothing still adds a null, which keeps the indexes matching; ReadBinding
    // takes it as zero.
    for (const InputBinding& binding : _bindings)
        _controls.push_back(Controls::Find(binding.EffectivePath()));
}

}  // namespace engine
