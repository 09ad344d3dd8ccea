#pragma once

#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/ParentConstraint.h"
#include "vehicle/core/Zelk_Component.h"

#include <map>

namespace engine {
class Collider;
}

/// What a panel's joint was set up as, to put it back on a repair.
struct Zelk_Joint {
    engine::Ref<engine::Rigidbody> connectedBody;
    engine::Vec3 anchor;
    engine::Vec3 axis;
    engine::JointMotion jointMotionAngularX = engine::JointMotion::Locked;
    engine::JointMotion jointMotionAngularY = engine::JointMotion::Locked;
    engine::JointMotion jointMotionAngularZ = engine::JointMotion::Locked;
    engine::JointMotion jointMotionX = engine::JointMotion::Locked;
    engine::JointMotion jointMotionY = engine::JointMotion::Locked;
    engine::JointMotion jointMotionZ = engine::JointMotion::Locked;
    engine::JointLimit linearLimit;
    engine::JointLimit lowAngularXLimit;
    engine::JointLimit highAngularXLimit;
    engine::JointLimit angularYLimit;
    engine::JointLimit angularZLimit;
    engine::Vec3 orgLocalPosition;
    engine::Quat orgLocalRotation;
    engine::Ref<engine::Object> orgParent;

    void GetProperties(engine::ConfigurableJoint& joint);
    void SetProperties(engine::ConfigurableJoint& targetJoint) const;
    static void LockPart(engine::ConfigurableJoint& joint) { joint.SetMotions(engine::JointMotion::Locked); }
    static void LoosePart(engine::ConfigurableJoint& joint) { joint.SetMotions(engine::JointMotion::Free); }
};

/// A body panel (hood, trunk, door, bumper) that hangs on a joint and rides with the leaning body. Hits weaken it: it
/// swings loose, then falls off, until a repair. Without the car's body tilt it has nothing to follow and stays on.
class Zelk_DetachablePart : public Zelk_Component {
public:
    enum class DetachablePartType { Hood, Trunk, Door, Bumper_F, Bumper_R, Other };

    engine::Ref<engine::Object> COM;
    DetachablePartType partType = DetachablePartType::Hood;
    bool lockAtStart = true;
    float strength = 100;
    bool isDetachable = true;
    int loosePoint = 50;
    int detachPoint = 0;
    float deactiveAfterSeconds = 5;
    engine::Vec3 addTorqueAfterLoose;  ///< per km/h of its own forward speed
    bool useDamageWeighting = true;
    FIELDS(Zelk_DetachablePart, COM, partType, lockAtStart, strength, isDetachable, loosePoint, detachPoint,
           deactiveAfterSeconds, addTorqueAfterLoose, useDamageWeighting)

    // Running state.
    Zelk_Joint jointProperties;
    std::vector<engine::Ref<engine::Collider>> partColliders;
    float orgStrength = 100;
    engine::Event<float> onDamaged;
    bool broken = false;

    /// How much each kind of panel feels a hit.
    static const std::map<DetachablePartType, float> damageMultipliers;

    engine::ConfigurableJoint* Joint();
    void SetJoint(engine::ConfigurableJoint* joint) { _joint = joint; }
    engine::Rigidbody* Rigid();
    engine::ParentConstraint* Constraint() { return _constraint; }

    void OnCollision(float impulse);
    void CheckJoint();
    void OnRepair();
    void GetJointProperties();

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Routine DisablePart(float delay);
    engine::Routine FixInterpolation();
    void Repivot(engine::ConfigurableJoint& joint);
    void FollowTilt();

    engine::Ref<engine::ConfigurableJoint> _joint;
    engine::Ref<engine::Rigidbody> _rigid;
    engine::Ref<engine::ParentConstraint> _constraint;
};

/// Offered to scene set-up: hands its children to its own parent and goes.
class Zelk_ParentConst : public Zelk_GenericComponent {
public:
    engine::ParentConstraint& ParentConstraint();
    void Restore();

private:
    engine::Ref<engine::ParentConstraint> parentConstraint;
};
