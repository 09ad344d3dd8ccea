/*
 * Keeps an enabled collider's shape, pose and place in the search trees and the solver in step
 * with its object. Note gathers changes as flags, and Refresh works them off in a fixed order:
 * group, shape, pose in the body, world pose, entry. Later steps read what earlier ones wrote.
 * Enter and Leave are the two ends of membership, and Leave has to run while the old body,
 * carrier, trigger state and shape are still set, since these tell where the fixture was entered.
 */
#include "engine/physics/internal/Fixture.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/internal/Simulation.h"

namespace engine::physics {
namespace {

constexpr float ScaleTolerance = 1e-4f;  ///< a turning object's world scale wavers by rounding

// Both are raised before use, so real values start at 1 and a placement of 0 means not placed yet.
std::uint64_t lastId = 0;
std::uint64_t lastPlacement = 0;

/// The same as the object's world scale, worked out in the same order, without bringing its world pose up to date.
Vec3 WorldScaleOf(const Object& object) {
    return object.Parent() ? WorldScaleOf(*object.Parent()) * object.LocalScale() : object.LocalScale();
}

}  // namespace

Pose PoseWithin(const Object& object, const Object& ancestor) {
    Pose pose;
    for (const Object* link = &object; link && link != &ancestor; link = link->Parent()) {
        // Scales, turns, then shifts what was gathered below. A child at x = 3 under an unturned
        // parent at x = 1 with scale 2 ends at 1 + 2 * 3 = 7.
        pose.position = link->LocalPosition() + link->LocalRotation() * (link->LocalScale() * pose.position);
        pose.rotation = link->LocalRotation() * pose.rotation;
    }
    for (const Object* link = &ancestor; link; link = link->Parent())
        pose.position *= link->LocalScale();
    return pose;
}

Fixture::Fixture(Collider& collider) : _collider(collider), _id(++lastId) {
    Note(Change(Reshaped | Regrouped));
}

Fixture::~Fixture() {
    Ungroup();
    // Pending flags mean that the simulation was handed this fixture, so it has to drop it before
    // the memory goes.
    if (_changes)
        Simulation::Get().ForgetChanged(*this);
}

Fixture& Fixture::Of(const btCollisionObject& object, int childIndex) {
    const btCollisionShape& shape = *object.getCollisionShape();
    if (!shape.isCompound())
        return *Of(shape);
    const auto& parts = static_cast<const btCompoundShape&>(shape);
    return *Of(*parts.getChildShape(ClampInt(childIndex, 0, parts.getNumChildShapes() - 1)));
}

FixtureTree& Fixture::Tree() const {
    Simulation& simulation = Simulation::Get();
    return _isTrigger ? simulation.triggers : _carrier ? simulation.carriedSolids : simulation.scenery;
}

void Fixture::Note(Change change) {
    if (change == Moved && !_shape)
        return;
    if (!_changes)
        Simulation::Get().NoteChanged(*this);
    _changes |= change;
}

void Fixture::Refresh() {
    // Cleared first, so that a change noted during the refresh registers the fixture again.
    const unsigned changes = std::exchange(_changes, 0);
    const Vec3 scale = _collider.Owner().WorldScale();
    if (changes & Regrouped)
        Regroup();
    if ((changes & Reshaped) || NeedsOtherShape(scale))
        Reshape(scale);
    FollowBody();
    FollowObject();
    if (_shape && !_leaf)
        Enter();
}

void Fixture::FollowMoves() {
    if (_shape || _changes || (_objectInBody && LinksHold()))
        return;
    if (const Vec3 scale = WorldScaleOf(_collider.Owner()); NeedsOtherShape(scale)) {
        Reshape(scale);
        if (_shape)
            return Note(Reshaped);
    }
    FollowBody();
}

void Fixture::Ungroup() {
    Leave();
    if (_body)
        std::exchange(_body, nullptr)->Detach(*this);
    if (std::exchange(_carrier, nullptr))
        std::erase(Simulation::Get().carried, this);
    _objectInBody.reset();
}

void Fixture::Regroup() {
    Ungroup();
    const Object& object = _collider.Owner();
    _isTrigger = _collider.IsTrigger();
    _layer = object.Layer();
    _excludedLayers = _collider.ExcludedLayers();

    _body = Body::Above(&object);
    if (_body) {
        _body->Attach(*this);
        _carrier = &_body->Owner();
    } else if (const auto* character = object.GetInParents<CharacterController>()) {
        _carrier = &character->Owner();
    }
    if (_carrier)
        Simulation::Get().carried.push_back(this);
}

bool Fixture::NeedsOtherShape(Vec3 scale) const {
    // Relative to the scale in use: with one of length 2, differences up to 0.0002 pass.
    if (Distance(scale, _scale) > ScaleTolerance * Length(_scale))
        return true;
    if (!_shape)
        return false;
    const bool mustBeConvex = _isTrigger || (_body && _body->IsDynamic());
    // A trigger or a dynamic body's part is made again while it is concave, any other fixture
    // while its shape only stands in for triangles.
    return mustBeConvex ? !Geometry().isConvex() : _shape->standsInForTriangles;
}

void Fixture::Reshape(Vec3 scale) {
    Leave();
    _scale = scale;
    // The pose in the body includes the shape's offset, so it is worked out again even when the
    // links hold.
    _objectInBody.reset();
    _shape = _collider.MakeShape(scale);
    if (_shape)
        Geometry().setUserPointer(this);
}

void Fixture::FollowBody() {
    if (!_body || (_objectInBody && LinksHold()))
        return;
    const Pose pose = PoseWithin(_collider.Owner(), _body->Owner());
    KeepLinks();
    // Links may differ while the pose does not: the object's own scale is kept among them but has
    // no part in its position.
    if (_objectInBody && *_objectInBody == pose)
        return;
    _objectInBody = pose;
    _poseInBody = ToBullet(pose) * Translation(_shape ? _shape->Offset() : Zero);
    if (_inBodyShape)
        _body->MovePart(*this);
}

bool Fixture::LinksHold() const {
    const Object* link = &_collider.Owner();
    bool belowBody = true;
    for (const Link& kept : _links) {
        if (link != kept.object || link->LocalScale() != kept.scale)
            return false;
        // From the body's object upwards only the scales count, so a body that merely moves or
        // turns keeps its links valid.
        belowBody = belowBody && link != &_body->Owner();
        if (belowBody && (link->LocalPosition() != kept.position || link->LocalRotation() != kept.rotation))
            return false;
        link = link->Parent();
    }
    return !link;
}

void Fixture::KeepLinks() {
    _links.clear();
    for (const Object* link = &_collider.Owner(); link; link = link->Parent())
        _links.push_back({link, link->LocalPosition(), link->LocalRotation(), link->LocalScale()});
}

void Fixture::FollowObject() {
    if (!_shape)
        return;
    const Object& object = _collider.Owner();
    const Pose objectPose{object.Position(), object.Rotation()};
    btTransform pose = ToBullet(objectPose);
    pose.setOrigin(pose * _shape->Offset());
    // After a new shape there is no leaf, so bounds and placement are renewed even if the pose is
    // the same.
    if (_leaf && pose == _pose)
        return;
    _pose = pose;
    _bounds = Placed().Bounds();
    _placement = ++lastPlacement;

    Simulation& simulation = Simulation::Get();
    if (_leaf)
        Tree().Move(_leaf, _bounds);
    if (_leaf && IsScenery())
        ++simulation.sceneryVersion;
    if (_obstacle)
        simulation.dynamics.MoveObstacle(*_obstacle, _pose);
}

void Fixture::Enter() {
    Simulation& simulation = Simulation::Get();
    _leaf = Tree().Insert(*this, _bounds);
    if (_isTrigger)
        return;
    if (IsScenery())
        ++simulation.sceneryVersion;
    // A concave shape of a dynamic body stays in the tree for queries but is neither a part nor an
    // obstacle.
    if (_body && _body->IsDynamic()) {
        _inBodyShape = Geometry().isConvex();
        if (_inBodyShape)
            _body->AddPart(*this);
        return;
    }
    _obstacle = std::make_unique<btCollisionObject>();
    _obstacle->setCollisionShape(&Geometry());
    _obstacle->setWorldTransform(_pose);
    simulation.dynamics.AddObstacle(*_obstacle);
}

void Fixture::Leave() {
    Simulation& simulation = Simulation::Get();
    if (_leaf && IsScenery())
        ++simulation.sceneryVersion;
    if (_leaf)
        Tree().Remove(std::exchange(_leaf, nullptr));
    if (std::exchange(_inBodyShape, false))
        _body->RemovePart(*this);
    if (_obstacle)
        simulation.dynamics.RemoveObstacle(*_obstacle);
    _obstacle.reset();
}

bool Fixture::LayersMeet(const Fixture& other) const {
    return Physics::LayersCollide(_layer, other._layer) && !_excludedLayers.Contains(other._layer) &&
           !other._excludedLayers.Contains(_layer);
}

bool Fixture::Collides(const Fixture& other) const {
    // Parts of one body or character do not collide with each other; two fixtures without a
    // carrier go on to the layer test.
    if (_carrier && _carrier == other._carrier)
        return false;
    return LayersMeet(other) && !(_body && other._body && _body->Ignores(*other._body));
}

}  // namespace engine::physics
