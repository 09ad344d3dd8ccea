#pragma once

#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Bullet.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <optional>
#include <vector>

namespace engine::physics {

class Fixture;

/// A Rigidbody as the simulation knows it. Only a dynamic one is in the solver, whose frame for it lies at the centre
/// of mass and along the object's axes.
class Body {
public:
    explicit Body(Rigidbody& component);

    /// None while the component is not enabled.
    static Body* Of(const Rigidbody* component);
    /// The nearest enabled one on or above the object.
    static Body* Above(const Object* object);

    void Enable();
    void Disable();
    /// Follows the component's kinematic flag.
    void UpdateKind();
    /// Finds the topmost body of its tree again.
    void UpdateFamily();

    Rigidbody& Component() const { return _component; }
    Object& Owner() const { return _component.Owner(); }
    btRigidBody& Rigid() { return _rigid; }
    bool IsDynamic() const { return _dynamic; }
    bool IsAwake() const { return _dynamic && _rigid.isActive(); }
    void Wake() { _rigid.activate(true); }
    int Depth() const { return _depth; }
    /// Both are in one tree of bodies: a car, its hinged panels and its load.
    bool IsRelatedTo(const Body& other) const { return _family == other._family; }
    bool Ignores(const Body& other) const;
    void AddPartner(const Rigidbody& partner);
    void RemovePartner(const Rigidbody* partner);

    // All of its colliders are attached; the solid ones of a dynamic body are also parts of its shape.
    void Attach(Fixture& fixture) { _fixtures.push_back(&fixture); }
    void Detach(Fixture& fixture) { std::erase(_fixtures, &fixture); }
    void AddPart(Fixture& fixture);
    /// Its bounds follow at SettleParts, so that many parts moved at once cost one pass over them all.
    void MovePart(Fixture& fixture);
    void RemovePart(Fixture& fixture);
    void SettleParts();

    /// Takes over what the game has written since: the object's pose, the mass and the centre of mass.
    void CatchUp();
    void TakeTeleport();
    /// The object's pose according to the simulation.
    btTransform SimulatedPose() const;
    const btVector3& Center() const { return _center; }
    double Mass() const { return _mass; }
    /// At a point, as it was before the solver ran.
    btVector3 VelocityBeforeStep(const btVector3& point) const;

    void BeginStep(float step);
    /// Stops it at a wall that the step would have taken it through.
    void EndStep();

    // Poses go to the objects parents first. A parent's takes the objects below it along.
    void ShowStep();
    void ShowBetweenSteps(float fraction);
    void AcceptCarriedPose();

    /// The solids near it that other bodies and characters carry, in the order of their tree, looked up once a step
    /// for all its wheels. None when the box reaches beyond those looked up.
    const std::vector<Fixture*>* CarriedSolidsAround(const Extent& box);

    /// Grows when a wheel has moved in relation to the centre of mass.
    int wheelLayout = 0;

private:
    void RegroupColliders();
    void RegroupFamily();
    btTransform PartPose(const Fixture& fixture) const;
    void DeriveMassDistribution();
    void MoveCenter(const btVector3& center);
    void UpdateMass();
    void Damp(float step);
    Pose ObjectPose() const { return {Owner().Position(), Owner().Rotation()}; }
    void Teleport();
    void Show(const btTransform& pose);

    Rigidbody& _component;
    btCompoundShape _shape;
    btRigidBody _rigid;
    std::vector<Fixture*> _fixtures;
    std::vector<Ref<const Rigidbody>> _partners;  ///< at the other end of its joints
    const Object* _family = nullptr;
    int _depth = 0;
    bool _enabled = false;
    bool _dynamic = false;
    bool _partsMoved = false;  ///< since its bounds were last brought up to date
    /// The part whose core is swept along a fast step, found again when parts come or go.
    std::optional<const Fixture*> _largestPart;

    double _mass = 0;
    btVector3 _center = Zero;
    btVector3 _inertiaPerKg{1. / 6, 1. / 6, 1. / 6};
    bool _hasDistribution = false;

    Pose _shown;               ///< the object's pose as we left it; any other means a teleport
    Pose _written;             ///< what we last asked of the object
    bool _teleported = false;  ///< since the last step
    btTransform _poseBefore = btTransform::getIdentity();
    btVector3 _velocityBefore = Zero;
    btVector3 _spinBefore = Zero;

    std::vector<Fixture*> _solidsAround;
    Extent _solidsReach;
    std::uint64_t _solidsStep = 0;
};

}  // namespace engine::physics
