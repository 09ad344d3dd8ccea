/*
 * Turns presses and drags into a handle position and a direction scaled by the ring's radius.
 */
#include "workshop/input/NewJoystik.h"

using namespace engine;

namespace Tavrin::Input {

void NewJoystik::OnPointerDown(const ui::PointerEvent& event) {
    // The root moves first, because OnDrag measures from the ring inside it.
    _stickRoot->Owner().SetPosition(Vec3(event.position, 0));
    OnDrag(event);
}

void NewJoystik::OnDrag(const ui::PointerEvent& event) {
    const Vec2 point(_stickContainer->Owner().PointToLocal(Vec3(event.position, 0)));
    const Vec2 fromCenter = point - _stickContainer->AnchoredPosition();
    // With a ring 100 wide the limit is 50: a drag of 30 to the right outputs 0.6, and one of 120
    // is cut to 50 and outputs 1.
    MoveHandle(Length(fromCenter) < _maxMovement ? point : Normalized(fromCenter) * _maxMovement);
}

void NewJoystik::OnCreate() {
    _maxMovement = _stickContainer->Size().x / 2;
}

void NewJoystik::OnDisable() {
    if (_handleRect)
        MoveHandle({});
}

void NewJoystik::MoveHandle(Vec2 position) {
    _handleRect->SetAnchoredPosition(position);
    JoystickOutputEvent(position / _maxMovement);
}

}  // namespace Tavrin::Input
