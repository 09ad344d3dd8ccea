#pragma once

#include "engine/input/InputAction.h"

namespace engine {

/// Waits for the player to work a control, and makes that the override of one binding. Escape cancels it. Destroying
/// it ends it without a word, which its own listeners may do.
class RebindOperation : public Tracked {
public:
    RebindOperation(InputAction& action, int bindingIndex);

    Event<> Completed;
    Event<> Canceled;

    /// "Button", "Axis" or "Vector2"; empty when any control will do.
    std::string ExpectedControlType() const;
    /// Controls that are already down are not picked until they have been let go.
    void Start();
    void Cancel();

private:
    void Listen();
    void Finish(const Event<>& outcome);

    Ref<InputAction> _action;
    int _bindingIndex;
    ControlType _expects;
    std::vector<const Control*> _alreadyDown;
    bool _waiting = false;
};

}  // namespace engine
