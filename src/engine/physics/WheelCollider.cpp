/*
 * Passes the component's life cycle and read-outs to a physics::Wheel made with it, and works out
 * where the wheel is from its mount, the suspension's extension, the steering and the spin.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/physics/internal/Wheel.h"

namespace engine {

WheelCollider::WheelCollider() : _wheel(std::make_unique<physics::Wheel>(*this)) {}
WheelCollider::~WheelCollider() = default;

void WheelCollider::OnEnable() {
    Collider::OnEnable();
    _wheel->Enable();
}

void WheelCollider::OnDisable() {
    // The reverse of OnEnable: the wheel stops before the collider under it does.
    _wheel->Disable();
    Collider::OnDisable();
}

std::unique_ptr<physics::Shape> WheelCollider::MakeShape(Vec3) const {
    return nullptr;  // it meets the ground with a ray
}

float WheelCollider::Rpm() const {
    // From radians per second: 10 becomes about 95.5 turns per minute.
    return float(_wheel->Spin()) * 30 / Pi;
}

bool WheelCollider::IsGrounded() const {
    return _wheel->IsGrounded();
}

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
    if (IsGrounded())
        hit = _wheel->Hit();
    return IsGrounded();
}

Pose WheelCollider::WorldPose() const {
    return {WorldPosition(), Owner().Rotation() * Euler(Degrees(float(_wheel->SpinAngle())), steerAngle, 0)};
}

Vec3 WheelCollider::WorldPosition() const {
    const Object& mount = Owner();
    // The extension is measured down the mount's own axis, so a tilted car's wheels tilt along.
    return mount.PointToWorld(center) - mount.Up() * float(_wheel->Extension());
}

Bounds WheelCollider::WorldBounds() const {
    return Bounds::Around(WorldPosition(), Vec3(2 * radius * Abs(Owner().WorldScale().y)));
}

}  // namespace engine
