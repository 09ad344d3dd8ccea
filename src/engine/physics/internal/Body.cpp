/*
 * Keeps one Rigidbody and its Bullet body in step. Before a step, BeginStep takes over what the
 * game wrote, applies gravity and damping, and records pose and velocities; after it, EndStep
 * pulls back a body that went through a wall, and the Show methods write the result to the object.
 * The pose last left on the object is remembered, so a different one means that the game has
 * teleported it. Bullet's frame lies at the centre of mass, so poses and parts are shifted by
 * _center on the way in and out.
 */
#include "engine/physics/internal/Body.h"

#include "engine/physics/Physics.h"
#include "engine/physics/internal/Simulation.h"

#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace engine::physics {
namespace {

constexpr double SleepSpeed = 0.01;  ///< m/s and rad/s; more would freeze a car that rolls down a gentle slope
// Bullet takes a mass of zero to mean a body that cannot move, so the mass must stay above it.
constexpr float LeastMass = 1e-4f;
constexpr double CenterTolerance = 1e-4;
/// The ball that is swept along a fast body's way, as a share of its thickness. Being smaller than the body, it leaves
/// it a little inside the wall, where the next step finds an ordinary contact.
constexpr double CoreShare = 0.8;
constexpr double CoreClearance = 1e-4;
constexpr double SolidsMargin = 1.5;  ///< metres around its bounds: a wheel's ray reaches below the hull

btVector3 SizeOf(const btCollisionShape& shape) {
    const Extent bounds = Solid{shape, btTransform::getIdentity()}.Bounds();
    return bounds.max - bounds.min;
}

double BulkOf(const btCollisionShape& shape) {
    const btVector3 size = SizeOf(shape);
    return size.x() * size.y() * size.z();
}

/// Per kilogram, about the body's axes through a point at `arm` from the shape's centre.
btVector3 InertiaOf(const btCollisionShape& shape, const btMatrix3x3& turn, const btVector3& arm) {
    btVector3 own;
    shape.calculateLocalInertia(1, own);
    btVector3 inertia = Zero;
    // The squared entries of a row weigh the shape's own inertia for that axis. The arm adds its
    // squared distance from the axis: an arm of (2, 0, 0) adds 0 about x and 4 about y and z.
    for (int axis = 0; axis < 3; ++axis)
        inertia[axis] = (turn[axis] * turn[axis]).dot(own) + arm.length2() - arm[axis] * arm[axis];
    return inertia;
}

const Fixture* LargestPart(const btCompoundShape& shape) {
    const Fixture* largest = nullptr;
    for (int i = 0; i < shape.getNumChildShapes(); ++i)
        if (!largest || BulkOf(*shape.getChildShape(i)) > BulkOf(largest->Geometry()))
            largest = Fixture::Of(*shape.getChildShape(i));
    return largest;
}

}  // namespace

Body::Body(Rigidbody& component) : _component(component), _rigid(1, nullptr, &_shape) {
    _rigid.setUserPointer(this);
    // Keeps the world from overwriting the gravity that BeginStep sets for each body.
    _rigid.setFlags(BT_DISABLE_WORLD_GRAVITY);
    _rigid.setSleepingThresholds(SleepSpeed, SleepSpeed);
    _rigid.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
}

Body* Body::Of(const Rigidbody* component) {
    return component && component->_body && component->_body->_enabled ? component->_body.get() : nullptr;
}

// The search starts at the object itself, so a caller that wants only bodies further up passes the
// parent.
Body* Body::Above(const Object* object) {
    for (; object; object = object->Parent())
        if (Body* body = Of(object->Get<Rigidbody>()))
            return body;
    return nullptr;
}

void Body::Enable() {
    _enabled = true;
    // Needs _enabled set, as Of finds enabled bodies only. It runs before UpdateKind so that
    // family and depth are known when the body joins the simulation.
    RegroupFamily();
    UpdateKind();
}

void Body::Disable() {
    _enabled = false;
    _partners.clear();
    UpdateKind();
    RegroupFamily();
}

void Body::UpdateKind() {
    const bool dynamic = _enabled && !_component.IsKinematic();
    RegroupColliders();
    if (_component.IsKinematic()) {
        _rigid.setLinearVelocity(Zero);
        _rigid.setAngularVelocity(Zero);
    }
    if (dynamic == _dynamic)
        return;

    if (dynamic) {
        Teleport();
        _dynamic = true;
        Simulation::Get().Add(*this);
        return;
    }
    if (_enabled) {
        // Both calls need _dynamic still set: without it TakeTeleport does nothing and
        // SimulatedPose returns the object's pose. Show then moves an interpolated object from its
        // trailing pose to the simulated one.
        TakeTeleport();
        Show(SimulatedPose());
    }
    _dynamic = false;
    _rigid.clearForces();
    Simulation::Get().Remove(*this);
}

void Body::UpdateFamily() {
    _family = &Owner();
    _depth = 0;
    // Each enabled body further up adds one to the depth, and the last one found names the family.
    // A door below a car has depth 1 and the car as its family; the car has depth 0 and is its
    // own.
    for (const Body* above = Above(Owner().Parent()); above; above = Above(above->Owner().Parent())) {
        _family = &above->Owner();
        ++_depth;
    }
    Simulation::Get().NoteBodyOrderChanged();
}

void Body::RegroupFamily() {
    for (Rigidbody* component : Owner().GetAllInChildren<Rigidbody>())
        if (Body* body = Of(component))
            body->UpdateFamily();
    if (!_enabled)
        return;
    for (Collider* collider : Owner().GetAllInChildren<Collider>())
        if (Fixture* fixture = Fixture::Of(*collider))
            fixture->Note(Fixture::Regrouped);
}

void Body::RegroupColliders() {
    // Ends only when Ungroup takes the fixture out of _fixtures, so the reference is fetched anew
    // on each pass.
    while (!_fixtures.empty()) {
        Fixture& fixture = *_fixtures.back();
        fixture.Ungroup();
        fixture.Note(Fixture::Regrouped);
    }
}

bool Body::Ignores(const Body& other) const {
    // A body that is not dynamic and hangs below another moves with its tree. Contacts with its
    // relatives would push the very bodies that carry it.
    const bool carriesLoad = (!_dynamic && _depth > 0) || (!other._dynamic && other._depth > 0);
    if (carriesLoad && IsRelatedTo(other))
        return true;
    const auto holds = [](const Body& body, const Body& partner) {
        return std::ranges::count(body._partners, &partner._component, &Ref<const Rigidbody>::Get) > 0;
    };
    return holds(*this, other) || holds(other, *this);
}

void Body::AddPartner(const Rigidbody& partner) {
    _partners.emplace_back(partner);
    Simulation::Get().dynamics.DropContacts(_rigid);
}

void Body::RemovePartner(const Rigidbody* partner) {
    // Erases one entry only. Two joints to the same partner leave two entries, and the pair goes
    // on ignoring each other until both are gone.
    const auto found = std::ranges::find(_partners, partner, &Ref<const Rigidbody>::Get);
    if (found != _partners.end())
        _partners.erase(found);
}

btTransform Body::PartPose(const Fixture& fixture) const {
    return btTransform(fixture.PoseInBody().getBasis(), fixture.PoseInBody().getOrigin() - _center);
}

void Body::AddPart(Fixture& fixture) {
    // Contacts refer to parts by index, so they go before the list of parts changes. RemovePart
    // needs this too, since Bullet fills the gap with the last part.
    Simulation::Get().dynamics.DropContacts(_rigid);
    _shape.addChildShape(PartPose(fixture), &fixture.Geometry());
    _largestPart.reset();
    Wake();
}

void Body::MovePart(Fixture& fixture) {
    // The false leaves the compound's bounds stale until SettleParts.
    for (int i = 0; i < _shape.getNumChildShapes(); ++i)
        if (_shape.getChildShape(i) == &fixture.Geometry())
            _shape.updateChildTransform(i, PartPose(fixture), false);
    _partsMoved = true;
    Wake();
}

void Body::SettleParts() {
    if (std::exchange(_partsMoved, false))
        _shape.recalculateLocalAabb();
}

void Body::RemovePart(Fixture& fixture) {
    Simulation::Get().dynamics.DropContacts(_rigid);
    _shape.removeChildShape(&fixture.Geometry());
    _largestPart.reset();
    Wake();
}

// The order matters: a derived centre comes before the one the component asks for, so that the
// latter wins. Refresh runs before the derivation, which reads whatever parts the shape holds at
// that moment.
void Body::CatchUp() {
    TakeTeleport();
    if (_dynamic && !_hasDistribution) {
        Simulation::Get().Refresh();
        DeriveMassDistribution();
    }
    // Every push catches up first, and the centre that was asked for is nearly always where it already is.
    if (_component._centerOfMass)
        if (const btVector3 center = ToBullet(*_component._centerOfMass); center != _center)
            MoveCenter(center);
    if (_component.mass != _mass)
        UpdateMass();
}

void Body::DeriveMassDistribution() {
    const std::span parts(_shape.getNumChildShapes() ? _shape.getChildList() : nullptr, _shape.getNumChildShapes());
    // With no parts _hasDistribution stays false, so the next CatchUp tries again. Until then the
    // inertia is that of a cube with sides of 1 m.
    if (parts.empty())
        return;
    double bulk = 0;
    btVector3 center = Zero;
    for (const btCompoundShapeChild& part : parts) {
        bulk += BulkOf(*part.m_childShape);
        center += part.m_transform.getOrigin() * BulkOf(*part.m_childShape);
    }
    // The bulk of the bounding boxes stands in for mass: parts of bulk 1 at x = 0 and 3 at x = 4
    // give a centre at x = 3.
    center /= bulk;

    _inertiaPerKg = Zero;
    for (const btCompoundShapeChild& part : parts) {
        const btVector3 arm = part.m_transform.getOrigin() - center;
        _inertiaPerKg +=
            InertiaOf(*part.m_childShape, part.m_transform.getBasis(), arm) * (BulkOf(*part.m_childShape) / bulk);
    }
    _hasDistribution = true;
    // Part origins are relative to the current centre, so the result is an offset from it.
    MoveCenter(_center + center);
    UpdateMass();
}

void Body::MoveCenter(const btVector3& center) {
    if (center.distance(_center) < CenterTolerance)
        return;
    // Shifts the frame along the body's axes by as much as the centre moves, so the object stays
    // where it is. The parts below are placed again for the same reason.
    _rigid.setCenterOfMassTransform(_rigid.getWorldTransform() * Translation(center - _center));
    _center = center;
    for (int i = 0; i < _shape.getNumChildShapes(); ++i)
        _shape.updateChildTransform(i, PartPose(*Fixture::Of(*_shape.getChildShape(i))));
    Wake();
}

void Body::UpdateMass() {
    if (!std::isfinite(_component.mass)) {
        ReportNotFinite(_component, "mass");
        // Falls back to the last good mass, or to 1 if there was none. The corrected value is
        // written to the component so that CatchUp finds no difference next time and does not wake
        // the body again.
        _component.mass = _mass > 0 ? float(_mass) : 1;
    }
    _component.mass = Max(_component.mass, LeastMass);
    _mass = _component.mass;
    _rigid.setMassProps(_mass, _inertiaPerKg * _mass);
    _rigid.updateInertiaTensor();
    Wake();
}

btTransform Body::SimulatedPose() const {
    if (!_dynamic)
        return ToBullet(ObjectPose());
    const btTransform& frame = _rigid.getWorldTransform();
    // The object's origin lies at minus the centre in Bullet's frame.
    return btTransform(frame.getBasis(), frame * -_center);
}

btVector3 Body::VelocityBeforeStep(const btVector3& point) const {
    return _dynamic ? _velocityBefore + _spinBefore.cross(point - _poseBefore * _center) : Zero;
}

void Body::BeginStep(float step) {
    CatchUp();
    // Cleared after CatchUp, which may set it. A teleport taken over here is part of the starting
    // pose, so the coming step can be interpolated.
    _teleported = false;
    _poseBefore = SimulatedPose();

    const btVector3 gravity = _component.useGravity ? ToBullet(Physics::Gravity) : Zero;
    if (gravity != _rigid.getGravity()) {
        _rigid.setGravity(gravity);
        Wake();
    }
    if (IsAwake())
        Damp(step);
    _velocityBefore = _rigid.getLinearVelocity();
    _spinBefore = _rigid.getAngularVelocity();
}

void Body::Damp(float step) {
    // Dividing slows the body but cannot reverse it, however strong the damping: 0.5 per second
    // over a step of 0.02 s divides by 1.01.
    _rigid.setLinearVelocity(_rigid.getLinearVelocity() / (1. + Max(_component.linearDamping, 0) * step));
    btVector3 spin = _rigid.getAngularVelocity() / (1. + Max(_component.angularDamping, 0) * step);
    const double limit = Max(_component.maxAngularVelocity, 0);
    if (spin.length2() > limit * limit)
        spin *= limit / spin.length();
    _rigid.setAngularVelocity(spin);
}

void Body::EndStep() {
    if (!IsAwake())
        return;
    // An empty optional means not looked up yet; one that holds null means that there are no
    // parts.
    if (!_largestPart)
        _largestPart = LargestPart(_shape);
    const Fixture* part = *_largestPart;
    if (!part)
        return;
    const btVector3 size = SizeOf(part->Geometry());
    const double radius = CoreShare * size[size.minAxis()] / 2;
    const btVector3 from = _poseBefore * part->PoseInBody().getOrigin();
    const btVector3 motion = SimulatedPose() * part->PoseInBody().getOrigin() - from;
    const double length = motion.length();
    // A part 1 m thick has a core of radius 0.4, so moves of up to 0.4 m are not swept. It also
    // keeps a zero length out of the divisions below.
    if (length <= radius)
        return;

    const btSphereShape core(radius);
    const auto isWall = [&](const Fixture& other) { return !other.IsPartOfDynamicBody() && part->Collides(other); };
    if (const auto hit = Simulation::Get().SweepSolids({core, Translation(from)}, motion / length, length, isWall))
        _rigid.translate(motion * (std::max(hit->touch.distance - CoreClearance, 0.) / length - 1));
}

const std::vector<Fixture*>* Body::CarriedSolidsAround(const Extent& box) {
    const Simulation& simulation = Simulation::Get();
    if (!_dynamic || _shape.getNumChildShapes() == 0)
        return nullptr;
    // The first call in a step fixes the reach and the list, which later calls in that step share.
    if (std::exchange(_solidsStep, simulation.steps) != simulation.steps) {
        _rigid.getAabb(_solidsReach.min, _solidsReach.max);
        _solidsReach = _solidsReach.Grown(SolidsMargin);
        _solidsAround.clear();
        simulation.carriedSolids.Within(_solidsReach, [&](Fixture& other) {
            if (!other.AttachedBody() || !other.AttachedBody()->IsRelatedTo(*this))
                _solidsAround.push_back(&other);
        });
    }
    return _solidsReach.Contains(box) ? &_solidsAround : nullptr;
}

void Body::TakeTeleport() {
    if (_dynamic && !(ObjectPose() == _shown))
        Teleport();
}

void Body::Teleport() {
    _shown = ObjectPose();
    _poseBefore = ToBullet(_shown);
    _written = FromBullet(_poseBefore);
    _rigid.setCenterOfMassTransform(_poseBefore * Translation(_center));
    // Stops ShowBetweenSteps from drawing the object away from its new place before the next step.
    // The velocities are left as they are.
    _teleported = true;
    Wake();
}

void Body::Show(const btTransform& pose) {
    const Pose wanted = FromBullet(pose);
    if (wanted == _written && ObjectPose() == _shown)
        return;
    _written = wanted;
    Owner().SetPose(wanted.position, wanted.rotation);
    // Read back rather than copied from wanted, so that whatever the object makes of the pose does
    // not pass for a teleport.
    _shown = ObjectPose();
}

void Body::ShowStep() {
    Show(SimulatedPose());
}

void Body::ShowBetweenSteps(float fraction) {
    if (_teleported || _component.interpolation == Interpolation::None)
        return;
    const btTransform now = SimulatedPose();
    if (fraction >= 1 || now == _poseBefore)
        return Show(now);
    // A fraction of 0.25 shows the object a quarter of the way from the pose before the step to
    // the one after it.
    Show(btTransform(_poseBefore.getRotation().slerp(now.getRotation(), fraction),
                     _poseBefore.getOrigin().lerp(now.getOrigin(), fraction)));
}

void Body::AcceptCarriedPose() {
    // What the game placed was placed in relation to its parent as that was shown, so it goes where the parent goes.
    if (_teleported)
        return TakeTeleport();
    if (ObjectPose() == _shown)
        return;
    // The parent's move brought the object here, so the new pose is noted as ours. Otherwise the
    // next TakeTeleport would force it on the simulated body.
    _shown = ObjectPose();
    _written = _shown;
}

}  // namespace engine::physics
