#pragma once

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/internal/Bullet.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <array>

namespace engine::physics {

class Body;

/// Keeps a solver constraint in line with a ConfigurableJoint's fields, step by step.
class Joint {
public:
    explicit Joint(ConfigurableJoint& component) : _component(component) {}

    void Enable();
    void Disable();
    /// The body is leaving the solver.
    void Release(Body& body);

    void BeginStep();
    void EndStep();

private:
    using Motions = std::array<JointMotion, 6>;  ///< along x, y and z, then about them

    Motions CurrentMotions() const;
    bool NeedsConnecting() const;
    void Connect(Body& own);
    void DropPartner();
    btMatrix3x3 Axes() const;
    btTransform OwnFrame() const;
    btTransform ConnectedFrame() const;
    btTransform ConnectedPose() const;
    btRigidBody& PrepareConnectedSide(Body& own);
    RotateOrder SafestOrder() const;
    void WriteLimits();
    void DropConstraint();

    ConfigurableJoint& _component;
    Ref<Rigidbody> _own;

    // As they were on connecting.
    bool _connected = false;
    Ref<Rigidbody> _partner;
    bool _ignoresPartner = false;
    Vec3 _anchor;
    btMatrix3x3 _restTurn = btMatrix3x3::getIdentity();  ///< our axes in the connected body's

    /// Takes the place of the world, and of a body that the joint must not move.
    btRigidBody _standIn{0, nullptr, nullptr};
    std::unique_ptr<btGeneric6DofSpring2Constraint> _constraint;
    Motions _motions{};
};

}  // namespace engine::physics
