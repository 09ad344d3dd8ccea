/*
 * Waits over device updates for a fitting control and writes its path into one binding. Start
 * notes what is already down and begins listening, Listen picks or cancels, and both outcomes end
 * in Finish.
 */
#include "engine/input/RebindOperation.h"

#include "engine/input/Devices.h"

namespace engine {
namespace {

// Measures by length, so an axis at -1 counts as much as one at 1.
bool IsWorked(const Control& control) {
    return Length(control.read()) >= Controls::PressPoint;
}

// An Axis may also be given a button, but a Button never an axis. Any takes everything rebindable
// except a Vector2.
bool Suits(const Control& control, ControlType expected) {
    const bool buttonAsAxis = expected == ControlType::Axis && control.type == ControlType::Button;
    const bool asAnyNumber = expected == ControlType::Any && control.type != ControlType::Vector2;
    return control.rebindable && (control.type == expected || buttonAsAxis || asAnyNumber);
}

}  // namespace

// A part of a composite asks for a button, whatever the action as a whole expects. An index out of
// range throws.
RebindOperation::RebindOperation(InputAction& action, int bindingIndex)
    : _action(action), _bindingIndex(bindingIndex),
      _expects(action.Bindings().at(bindingIndex).isPartOfComposite ? ControlType::Button
                                                                    : action.ExpectedControlType()) {}

std::string RebindOperation::ExpectedControlType() const {
    return _expects == ControlType::Any ? "" : std::string(EnumName(_expects));
}

void RebindOperation::Start() {
    // A second Start while waiting does nothing, which avoids listening twice.
    if (std::exchange(_waiting, true))
        return;
    _alreadyDown.clear();
    // Addresses are remembered, so Controls::All() must keep giving the same objects.
    for (const Control& control : Controls::All()) {
        if (IsWorked(control))
            _alreadyDown.push_back(&control);
    }
    Devices::Updated().Add(this, &RebindOperation::Listen);
}

void RebindOperation::Cancel() {
    if (_waiting)
        Finish(Canceled);
}

void RebindOperation::Listen() {
    if (!_waiting)
        return;
    if (!_action || Keyboard::Pressed(Key::Escape))
        return Cancel();

    std::erase_if(_alreadyDown, [](const Control* control) { return !IsWorked(*control); });
    for (const Control& control : Controls::All()) {
        if (Suits(control, _expects) && IsWorked(control) && std::ranges::count(_alreadyDown, &control) == 0) {
            _action->SetOverride(_bindingIndex, control.Path());
            return Finish(Completed);
        }
    }
}

// Stops waiting and listening before raising the event, because a listener may start again or
// destroy this operation. Nothing may touch a member afterwards.
void RebindOperation::Finish(const Event<>& outcome) {
    _waiting = false;
    Devices::Updated().RemoveAll(this);
    outcome();
}

}  // namespace engine
