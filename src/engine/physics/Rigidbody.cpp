/*
 * Turns the component's calls into work on a physics::Body that is made on first use and kept for
 * the component's life. Setters first refuse values that are not finite. Velocities go straight to
 * Bullet's rigid body, while forces and torques first let the body catch up with the pose, mass
 * and centre written since, and then meet in Push. A new centre of mass is only stored here, and
 * the body reads it when it next catches up.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/internal/Simulation.h"

namespace engine {

using physics::FromBullet;
using physics::ToBullet;

namespace {

bool IgnoresMass(ForceMode mode) {
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

bool ActsAtOnce(ForceMode mode) {
    return mode == ForceMode::Impulse || mode == ForceMode::VelocityChange;
}

// A body that is kinematic or disabled is not dynamic and drops the push. A push of zero returns
// before Wake, so adding no force every frame lets the body fall asleep.
void Push(physics::Body& body, const btVector3& force, const btVector3& torque, ForceMode mode) {
    if (!body.IsDynamic() || (force.isZero() && torque.isZero()))
        return;
    body.Wake();
    if (ActsAtOnce(mode)) {
        body.Rigid().applyCentralImpulse(force);
        body.Rigid().applyTorqueImpulse(torque);
    } else {
        body.Rigid().applyCentralForce(force);
        body.Rigid().applyTorque(torque);
    }
}

}  // namespace

Rigidbody::Rigidbody() = default;
Rigidbody::~Rigidbody() = default;

physics::Body& Rigidbody::Simulated() const {
    // Const getters may be the first to need the body, hence the mutable pointer and the cast.
    if (!_body)
        _body = std::make_unique<physics::Body>(const_cast<Rigidbody&>(*this));
    return *_body;
}

physics::Body& Rigidbody::UpToDate() const {
    Simulated().CatchUp();
    return *_body;
}

bool Rigidbody::Accepts(Vec3 value, std::string_view what) const {
    if (!IsFinite(value))
        physics::ReportNotFinite(*this, what);
    return IsFinite(value);
}

void Rigidbody::OnEnable() {
    Simulated().Enable();
}

void Rigidbody::OnDisable() {
    Simulated().Disable();
}

void Rigidbody::OnParentChanged() {
    Simulated().UpdateFamily();
}

void Rigidbody::SetKinematic(bool isKinematic) {
    if (std::exchange(_isKinematic, isKinematic) != isKinematic)
        Simulated().UpdateKind();
}

Vec3 Rigidbody::Position() const {
    Simulated().TakeTeleport();
    // Reading _body directly relies on Simulated() above having made it.
    return _body->IsDynamic() ? FromBullet(_body->SimulatedPose().getOrigin()) : Owner().Position();
}

Quat Rigidbody::Rotation() const {
    Simulated().TakeTeleport();
    return _body->IsDynamic() ? FromBullet(_body->Rigid().getOrientation()) : Owner().Rotation();
}

Vec3 Rigidbody::Velocity() const {
    return FromBullet(Simulated().Rigid().getLinearVelocity());
}

Vec3 Rigidbody::AngularVelocity() const {
    return FromBullet(Simulated().Rigid().getAngularVelocity());
}

void Rigidbody::SetVelocity(Vec3 velocity) {
    // Comparing with Velocity() also makes the body, which the lines below need. Writing the
    // velocity it already has does not wake it.
    if (!Accepts(velocity, "velocity") || _isKinematic || velocity == Velocity())
        return;
    _body->Rigid().setLinearVelocity(ToBullet(velocity));
    _body->Wake();
}

void Rigidbody::SetAngularVelocity(Vec3 angularVelocity) {
    if (!Accepts(angularVelocity, "spin") || _isKinematic || angularVelocity == AngularVelocity())
        return;
    _body->Rigid().setAngularVelocity(ToBullet(angularVelocity));
    _body->Wake();
}

Vec3 Rigidbody::CenterOfMass() const {
    return _centerOfMass ? *_centerOfMass : FromBullet(UpToDate().Center());
}

void Rigidbody::SetCenterOfMass(Vec3 center) {
    if (Accepts(center, "centre of mass"))
        _centerOfMass = center;
}

void Rigidbody::AddForce(Vec3 force, ForceMode mode) {
    if (!Accepts(force, "force"))
        return;
    physics::Body& body = UpToDate();
    // Scaling by mass cancels the solver's division by it: a VelocityChange of 2 m/s on 1500 kg
    // becomes an impulse of 3000 N s.
    Push(body, ToBullet(force) * (IgnoresMass(mode) ? body.Mass() : 1), physics::Zero, mode);
}

void Rigidbody::AddTorque(Vec3 torque, ForceMode mode) {
    if (!Accepts(torque, "torque"))
        return;
    physics::Body& body = UpToDate();
    btVector3 turning = ToBullet(torque);
    if (IgnoresMass(mode)) {
        const btMatrix3x3& axes = body.Rigid().getWorldTransform().getBasis();
        // A vector times a matrix uses the transpose, so the torque goes into the body's axes, is
        // scaled there by the inertia of each axis, and is turned back into world axes.
        turning = axes * (body.Rigid().getLocalInertia() * (turning * axes));
    }
    Push(body, physics::Zero, turning, mode);
}

void Rigidbody::AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode) {
    if (!Accepts(force, "force") || !Accepts(worldPoint, "point of force"))
        return;
    physics::Body& body = UpToDate();
    const btVector3 push = ToBullet(force) * (IgnoresMass(mode) ? body.Mass() : 1);
    // The arm starts at the centre of mass: 10 N along y, applied 2 m along x from it, gives 20 N
    // m about z.
    Push(body, push, (ToBullet(worldPoint) - body.Rigid().getCenterOfMassPosition()).cross(push), mode);
}

bool Rigidbody::IsSleeping() const {
    return !Simulated().IsAwake();
}

}  // namespace engine
