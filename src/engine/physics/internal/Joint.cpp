/*
 * Turns the fields of a joint component into a six-axis constraint before each step and pulls the
 * body back onto the joint after it. BeginStep settles the partner and the rest pose first, then
 * makes or drops the constraint and writes its frames and limits. EndStep relies on that
 * constraint and on the motions that BeginStep stored. The connected side is body A and the
 * joint's own body is B, and the frames and the signs of the angles depend on that order.
 */
#include "engine/physics/internal/Joint.h"

#include "engine/physics/internal/Simulation.h"

namespace engine::physics {
namespace {

constexpr int FirstAngle = 3;
constexpr double Stiffness = 0.8;  ///< the share of an error that a step corrects
/// m/s and rad/s. A body that is connected while out of place is drawn in, not flung.
constexpr double FastestCorrection = 2;

/// The part of a rotation that is about one axis.
btQuaternion TwistOf(const btQuaternion& rotation, int axis) {
    btQuaternion twist(0, 0, 0, rotation.w());
    twist[axis] = rotation[axis];
    return twist.length2() > SIMD_EPSILON ? twist.normalized() : btQuaternion::getIdentity();
}

}  // namespace

void Joint::Enable() {
    Simulation::Get().joints.push_back(this);
}

void Joint::Disable() {
    std::erase(Simulation::Get().joints, this);
    DropConstraint();
    DropPartner();
}

void Joint::Release(Body& body) {
    if (_constraint &&
        (&_constraint->getRigidBodyA() == &body.Rigid() || &_constraint->getRigidBodyB() == &body.Rigid()))
        DropConstraint();
}

void Joint::DropConstraint() {
    if (!_constraint)
        return;
    // Both sides are woken, as a sleeping body would go on hanging where the joint held it. The
    // constraint leaves the world before it is destroyed.
    _constraint->getRigidBodyA().activate();
    _constraint->getRigidBodyB().activate();
    Simulation::Get().dynamics.world.removeConstraint(_constraint.get());
    _constraint.reset();
}

void Joint::DropPartner() {
    if (Body* own = Body::Of(_own); own && _ignoresPartner)
        own->RemovePartner(_partner);
    _ignoresPartner = false;
}

Joint::Motions Joint::CurrentMotions() const {
    const ConfigurableJoint& it = _component;
    return {it.xMotion, it.yMotion, it.zMotion, it.angularXMotion, it.angularYMotion, it.angularZMotion};
}

bool Joint::NeedsConnecting() const {
    // A changed anchor calls for connecting anew only while the connected anchor follows it;
    // otherwise OwnFrame simply reads the new one each step.
    return !_connected || _partner.Life() != _component.connectedBody.Life() ||
           (_component.autoConfigureConnectedAnchor && _anchor != _component.anchor);
}

void Joint::Connect(Body& own) {
    DropPartner();
    _connected = true;
    _partner = _component.connectedBody;
    _anchor = _component.anchor;

    // Needs the `_partner` set above. The turn makes the present pose the zero of all angles: a
    // body connected while turned by 30 degrees starts at zero.
    _restTurn = ConnectedPose().inverseTimes(own.SimulatedPose()).getBasis();
    if (_component.autoConfigureConnectedAnchor)
        _component.ConfigureConnectedAnchor();
    own.Wake();
}

btMatrix3x3 Joint::Axes() const {
    const btVector3 x = IsZero(_component.axis) ? btVector3(1, 0, 0) : ToBullet(_component.axis).normalized();
    // A secondary axis parallel to x leaves no cross product; Up takes its place, and a fixed z if
    // x lies along Up too.
    btVector3 z = x.cross(ToBullet(_component.secondaryAxis));
    if (z.fuzzyZero())
        z = x.cross(Up);
    if (z.fuzzyZero())
        z = btVector3(0, 0, 1);
    z.normalize();
    return btMatrix3x3(x, z.cross(x), z).transpose();
}

btTransform Joint::OwnFrame() const {
    return btTransform(Axes(), ToBullet(_component.anchor * _component.Owner().WorldScale()));
}

btTransform Joint::ConnectedFrame() const {
    const Vec3 scale = _partner ? _partner->Owner().WorldScale() : Vec3(1);
    return btTransform(_restTurn * Axes(), ToBullet(_component.connectedAnchor * scale));
}

btTransform Joint::ConnectedPose() const {
    if (const Body* body = Body::Of(_partner))
        return body->SimulatedPose();
    return _partner ? ToBullet(Pose{_partner->Position(), _partner->Rotation()}) : btTransform::getIdentity();
}

void Joint::BeginStep() {
    if (!_own)
        _own = _component.Owner().Get<Rigidbody>();
    Body* own = Body::Of(_own);
    if (!own || !IsFinite(_component.anchor + _component.connectedAnchor + _component.axis + _component.secondaryAxis))
        return DropConstraint();
    if (NeedsConnecting())
        Connect(*own);
    if (_partner && !std::exchange(_ignoresPartner, true))
        own->AddPartner(*_partner);

    // Compares the last step's motions with the present ones and stores the latter for WriteLimits
    // and EndStep. A sleeping body would not respond to a freed axis.
    if (std::exchange(_motions, CurrentMotions()) != CurrentMotions())
        own->Wake();
    // A partner that was set and is gone must not be taken for the world, which is what an unset
    // one means.
    const bool partnerIsGone = (!_partner && _partner.Life().IsSet()) || _partner.Get() == _own.Get();
    if (!own->IsDynamic() || partnerIsGone || std::ranges::count(_motions, JointMotion::Free) == std::ssize(_motions))
        return DropConstraint();

    btRigidBody& connected = PrepareConnectedSide(*own);
    const btTransform frameA = connected.getWorldTransform().inverseTimes(ConnectedPose() * ConnectedFrame());
    // Bullet places a rigid body by its centre of mass, so the frame is shifted from the object's
    // origin.
    const btTransform frameB = Translation(-own->Center()) * OwnFrame();
    // The constraint is bound to its two bodies for life, so another connected side takes a new
    // one.
    if (!_constraint || &_constraint->getRigidBodyA() != &connected) {
        DropConstraint();
        _constraint = std::make_unique<btGeneric6DofSpring2Constraint>(connected, own->Rigid(), frameA, frameB);
        Simulation::Get().dynamics.world.addConstraint(_constraint.get());
    }
    _constraint->setRotationOrder(SafestOrder());
    _constraint->setFrames(frameA, frameB);
    WriteLimits();
}

btRigidBody& Joint::PrepareConnectedSide(Body& own) {
    Body* partner = Body::Of(_partner);
    const bool isDynamic = partner && partner->IsDynamic();
    if (isDynamic && _component.pullsConnectedBody)
        return partner->Rigid();

    const btTransform pose = isDynamic ? partner->Rigid().getWorldTransform() : ConnectedPose();
    if (!(pose == _standIn.getWorldTransform()))
        own.Wake();
    _standIn.setWorldTransform(pose);
    _standIn.setLinearVelocity(isDynamic ? partner->Rigid().getLinearVelocity() : Zero);
    _standIn.setAngularVelocity(isDynamic ? partner->Rigid().getAngularVelocity() : Zero);
    return _standIn;
}

/// The middle one of the three angles cannot pass 90 degrees, so that place goes to the one with the least room.
RotateOrder Joint::SafestOrder() const {
    const ConfigurableJoint& it = _component;
    const auto room = [](JointMotion motion, float limit) {
        return motion == JointMotion::Locked ? 0 : motion == JointMotion::Limited ? Abs(limit) : Infinity;
    };
    const float x = room(it.angularXMotion, Max(Abs(it.lowAngularXLimit.limit), Abs(it.highAngularXLimit.limit)));
    const float y = room(it.angularYMotion, it.angularYLimit.limit);
    const float z = room(it.angularZMotion, it.angularZLimit.limit);
    // The middle letter names the axis: with x free, y limited to 30 and z locked, z has the least
    // room and the order is XZY.
    if (y <= x && y <= z)
        return RO_XYZ;
    return z <= x ? RO_XZY : RO_ZXY;
}

void Joint::WriteLimits() {
    const auto write = [&](int index, double low, double high, float bounciness) {
        if (_motions[index] == JointMotion::Free)
            return _constraint->setLimit(index, 1, -1);
        // Also catches crossed limits and NaN. A limit of -1 gives low 1 and high -1, which Bullet
        // would read as free.
        if (_motions[index] == JointMotion::Locked || !(low < high))
            low = high = 0;
        _constraint->setLimit(index, low, high);
        _constraint->setBounce(index, Clamp01(bounciness));

        const double value = index < FirstAngle ? _constraint->getRelativePivotPosition(index)
                                                : _constraint->getAngle(index - FirstAngle);
        // At a step of 0.02 s an error of 0.01 is corrected by the full share of 0.8, one of 0.5
        // by 0.04 / 0.5 = 0.08. The epsilon keeps the divisor above zero.
        const double error = std::max({low - value, value - high, SIMD_EPSILON});
        const double share = std::min(Stiffness, FastestCorrection * Time::PhysicsStep() / error);
        _constraint->setParam(BT_CONSTRAINT_STOP_ERP, share, index);
    };
    const auto writeAngle = [&](int axis, float low, float high, float bounciness) {
        // The solver measures angles the other way round.
        constexpr float Widest = 179;
        // Negating swaps the ends: -20 to 60 becomes -60 to 20.
        write(FirstAngle + axis, -Radians(Min(high, Widest)), -Radians(Max(low, -Widest)), bounciness);
    };

    const ConfigurableJoint& it = _component;
    for (int axis = 0; axis < FirstAngle; ++axis)
        write(axis, -it.linearLimit.limit, it.linearLimit.limit, it.linearLimit.bounciness);
    writeAngle(0, it.lowAngularXLimit.limit, it.highAngularXLimit.limit,
               Max(it.lowAngularXLimit.bounciness, it.highAngularXLimit.bounciness));
    writeAngle(1, -it.angularYLimit.limit, it.angularYLimit.limit, it.angularYLimit.bounciness);
    writeAngle(2, -it.angularZLimit.limit, it.angularZLimit.limit, it.angularZLimit.bounciness);
}

void Joint::EndStep() {
    Body* own = Body::Of(_own);
    if (!_constraint || !own->IsAwake() || (_component.pullsConnectedBody && !_component.projection))
        return;

    const btTransform rest = ConnectedPose() * ConnectedFrame();
    const btTransform ownFrame = _constraint->getFrameOffsetB();
    btTransform drift = rest.inverseTimes(own->Rigid().getWorldTransform() * ownFrame);
    int looseAngles = 0;
    btQuaternion allowed = btQuaternion::getIdentity();
    for (int axis = 0; axis < FirstAngle; ++axis) {
        if (_motions[axis] == JointMotion::Locked)
            drift.getOrigin()[axis] = 0;
        // No loose angle leaves the rest rotation, one leaves the twist about it, and two or more
        // leave the rotation as it is.
        if (_motions[FirstAngle + axis] != JointMotion::Locked)
            allowed = ++looseAngles == 1 ? TwistOf(drift.getRotation(), axis) : drift.getRotation();
    }
    drift.setRotation(allowed);
    own->Rigid().setCenterOfMassTransform(rest * drift * ownFrame.inverse());
}

}  // namespace engine::physics
