#pragma once

#include "engine/ui/Box.h"
#include "engine/ui/PointerEvent.h"

namespace Tavrin::Input {

/// A joystick that jumps to wherever its area is pressed.
class NewJoystik : public engine::Component, public engine::ui::IPressListener, public engine::ui::IDragListener {
public:
    engine::Ref<engine::ui::Box> _stickRoot;
    engine::Ref<engine::ui::Box> _stickContainer;  ///< the ring, centred in the root
    engine::Ref<engine::ui::Box> _handleRect;
    FIELDS(NewJoystik, _stickRoot, _stickContainer, _handleRect)

    /// Of length 1 at most.
    engine::Event<engine::Vec2> JoystickOutputEvent;

    void OnPointerDown(const engine::ui::PointerEvent& event) override;
    void OnDrag(const engine::ui::PointerEvent& event) override;
    void OnPointerUp(const engine::ui::PointerEvent&) override { MoveHandle({}); }

private:
    void OnCreate() override;
    void OnDisable() override;

    void MoveHandle(engine::Vec2 position);

    float _maxMovement = 1;
};

}  // namespace Tavrin::Input
