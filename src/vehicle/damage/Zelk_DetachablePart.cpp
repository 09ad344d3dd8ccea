/*
 * Lets a body panel weaken, swing and drop as hits use up its strength, and puts it back on
 * repair. On creation the part moves its origin to the joint's anchor, ties itself to the tilting
 * body, records the joint and then locks it. OnCollision lowers the strength and CheckJoint picks
 * the state from it: unchanged, loose with the recorded motions, or off and later deactivated.
 * OnRepair replays the record, so it depends on what was captured before the lock.
 */
#include "vehicle/damage/Zelk_DetachablePart.h"

#include "engine/physics/Collider.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_OtherAddons.h"
#include "vehicle/core/Zelk_Settings.h"
#include "vehicle/effects/Zelk_BodyTilt.h"

using namespace engine;

void Zelk_Joint::GetProperties(ConfigurableJoint& joint) {
    connectedBody = joint.connectedBody;
    anchor = joint.anchor;
    axis = joint.axis;
    jointMotionAngularX = joint.angularXMotion;
    jointMotionAngularY = joint.angularYMotion;
    jointMotionAngularZ = joint.angularZMotion;
    jointMotionX = joint.xMotion;
    jointMotionY = joint.yMotion;
    jointMotionZ = joint.zMotion;
    linearLimit = joint.linearLimit;
    lowAngularXLimit = joint.lowAngularXLimit;
    highAngularXLimit = joint.highAngularXLimit;
    angularYLimit = joint.angularYLimit;
    angularZLimit = joint.angularZLimit;
    orgLocalPosition = joint.Owner().LocalPosition();
    orgLocalRotation = joint.Owner().LocalRotation();
    orgParent = joint.Owner().Parent();
}

// The parent comes back first, since the recorded pose is local to it and a fallen part has none.
void Zelk_Joint::SetProperties(ConfigurableJoint& targetJoint) const {
    Object& object = targetJoint.Owner();
    object.SetParent(orgParent.Get(), Keep::World);
    object.SetLocalPose(orgLocalPosition, orgLocalRotation);
    targetJoint.connectedBody = connectedBody;
    targetJoint.anchor = anchor;
    targetJoint.axis = axis;
    targetJoint.angularXMotion = jointMotionAngularX;
    targetJoint.angularYMotion = jointMotionAngularY;
    targetJoint.angularZMotion = jointMotionAngularZ;
    targetJoint.xMotion = jointMotionX;
    targetJoint.yMotion = jointMotionY;
    targetJoint.zMotion = jointMotionZ;
    targetJoint.linearLimit = linearLimit;
    targetJoint.lowAngularXLimit = lowAngularXLimit;
    targetJoint.highAngularXLimit = highAngularXLimit;
    targetJoint.angularYLimit = angularYLimit;
    targetJoint.angularZLimit = angularZLimit;
    targetJoint.projection = true;
}

const std::map<Zelk_DetachablePart::DetachablePartType, float> Zelk_DetachablePart::damageMultipliers = {
    {DetachablePartType::Hood, 1},        {DetachablePartType::Trunk, 1.2f},    {DetachablePartType::Door, 0.8f},
    {DetachablePartType::Bumper_F, 1.5f}, {DetachablePartType::Bumper_R, 1.5f}, {DetachablePartType::Other, 1},
};

ConfigurableJoint* Zelk_DetachablePart::Joint() {
    if (!_joint)
        _joint = Owner().Get<ConfigurableJoint>();
    return _joint;
}

Rigidbody* Zelk_DetachablePart::Rigid() {
    if (!_rigid)
        _rigid = Owner().Get<Rigidbody>();
    return _rigid;
}

void Zelk_DetachablePart::OnCreate() {
    Zelk_Component::OnCreate();
    ConfigurableJoint* joint = Joint();
    if (!joint) {
        Log::Warning("Configurable Joint not found for " + Owner().Name() + "!");
        SetEnabled(false);
        return;
    }
    // Comes before the steps that read the part's local frame: the tilt offset, the centre of mass
    // and the recorded pose all depend on the moved origin.
    Repivot(*joint);
    FollowTilt();
    orgStrength = strength;

    const Zelk_Settings* settings = Zelk_Settings::Instance();
    partColliders.clear();
    const int vehicleLayer = settings ? Layers::Find(settings->ZelkLayer) : -1;
    for (Collider* collider : Owner().GetAllInChildren<Collider>(Inactive::Include)) {
        partColliders.emplace_back(collider);
        if (vehicleLayer >= 0)
            collider->SetExcludedLayers(collider->ExcludedLayers() | LayerMask::Of(vehicleLayer));
    }
    if (COM && Rigid())
        Rigid()->SetCenterOfMass(Owner().PointToLocal(COM->Position()));
    // Must run before the lock. Recorded afterwards, the motions would all be Locked and
    // CheckJoint could never let the panel swing.
    GetJointProperties();
    if (lockAtStart)
        Zelk_Joint::LockPart(*joint);
    if (const int layer = settings ? Layers::Find(settings->ZelkDetachablePartLayer) : -1; layer >= 0)
        Owner().SetLayerWithChildren(layer);
}

void Zelk_DetachablePart::Repivot(ConfigurableJoint& joint) {
    Object& temporary = Object::Create("TempContainerForRepivot");
    // A copy of the list, as SetParent changes the part's children while the loops run.
    const std::vector<Object*> children = Owner().Children();
    for (Object* child : children)
        child->SetParent(&temporary, Keep::World);
    // With the children parked elsewhere, only the origin moves. For an unscaled, unturned part at
    // the world origin with anchor (1, 0, 0), the origin goes to (1, 0, 0) and a child that sat at
    // local zero ends at (-1, 0, 0).
    Owner().SetPosition(Owner().PointToWorld(joint.anchor));
    for (Object* child : children)
        child->SetParent(&Owner(), Keep::World);
    temporary.DestroyNow();
    joint.anchor = {};
    joint.autoConfigureConnectedAnchor = false;
    joint.ConfigureConnectedAnchor();
}

void Zelk_DetachablePart::FollowTilt() {
    // The panel rides with the leaning body. A car that does not lean gives it nothing to follow: the locked joint
    // alone holds it then.
    Zelk_OtherAddons* addons = CarController() ? Car().OtherAddonsManager() : nullptr;
    Zelk_BodyTilt* tilt = addons ? addons->BodyTilt() : nullptr;
    if (!tilt)
        return;
    _constraint = Owner().GetOrAdd<ParentConstraint>();
    _constraint->sources = {{.object = tilt->_tiltRoot(), .weight = 1, .translationOffset = Owner().LocalPosition()}};
    _constraint->translationAxes = ConstraintAxes::All();
    _constraint->rotationAxes = ConstraintAxes::All();
    _constraint->constraintActive = true;
}

void Zelk_DetachablePart::GetJointProperties() {
    jointProperties = {};
    if (Joint())
        jointProperties.GetProperties(*Joint());
}

void Zelk_DetachablePart::OnCollision(float impulse) {
    if (!Enabled() || broken)
        return;
    const auto weighted = damageMultipliers.find(partType);
    const float weight = useDamageWeighting && weighted != damageMultipliers.end() ? weighted->second : 1;
    // With weighting on, an impulse of 4 on a front bumper costs 4 * 5 * 1.5 = 30, so 100 drops to
    // 70; a door would lose 16.
    strength = Max(0.f, strength - impulse * 5 * weight);
    CheckJoint();
}

void Zelk_DetachablePart::CheckJoint() {
    if (broken)
        return;
    ConfigurableJoint* joint = Joint();
    // Tested before the loose state, because a strength this low usually passes that test too.
    // With the defaults a panel is untouched above 50, loose from 50 down, and off at 0; one that
    // is not detachable stays loose at 0.
    if (isDetachable && strength <= float(detachPoint)) {
        broken = true;
        if (joint)
            Zelk_Joint::LoosePart(*joint);
        Owner().SetParent(nullptr, Keep::World);
        // The broken flag is already set here; the routine reads it again after the delay, so a
        // repair in between keeps the panel active.
        StartRoutine(DisablePart(deactiveAfterSeconds));
        if (_constraint)
            _constraint->constraintActive = false;
        return;
    }
    if (strength <= float(loosePoint)) {
        if (joint) {
            joint->angularXMotion = jointProperties.jointMotionAngularX;
            joint->angularYMotion = jointProperties.jointMotionAngularY;
            joint->angularZMotion = jointProperties.jointMotionAngularZ;
            joint->xMotion = jointProperties.jointMotionX;
            joint->yMotion = jointProperties.jointMotionY;
            joint->zMotion = jointProperties.jointMotionZ;
        }
        if (_constraint) {
            // The constraint gives up rotation and keeps one translation axis, which leaves the
            // swing to the joint.
            _constraint->translationAxes = {false, true, false};
            _constraint->rotationAxes = {};
            _constraint->constraintActive = true;
        }
    }
}

void Zelk_DetachablePart::OnFrame() {
    if (broken || SquaredLength(addTorqueAfterLoose) < 1e-10f || strength > float(loosePoint) || !Rigid())
        return;
    // Speed along the part's own z axis, with its sign: a torque of (2, 0, 0) at 10 becomes (20,
    // 0, 0), and reversing turns it round.
    const float forward = Owner().DirectionToLocal(Rigid()->Velocity()).z;
    Rigid()->AddRelativeTorque(addTorqueAfterLoose * forward);
}

void Zelk_DetachablePart::OnRepair() {
    broken = false;
    strength = orgStrength;
    ConfigurableJoint* joint = Joint();
    if (!joint) {
        joint = &Owner().Add<ConfigurableJoint>();
        _joint = joint;
    }
    // The record holds the loose motions, so the lock has to come after it.
    jointProperties.SetProperties(*joint);
    Zelk_Joint::LockPart(*joint);
    if (!Owner().ActiveSelf())
        Owner().SetActive(true);
    if (_constraint) {
        _constraint->translationAxes = ConstraintAxes::All();
        _constraint->rotationAxes = ConstraintAxes::All();
        _constraint->constraintActive = true;
    }
    StartRoutine(FixInterpolation());
}

Routine Zelk_DetachablePart::DisablePart(float delay) {
    co_await Seconds(delay);
    if (broken)
        Owner().SetActive(false);
}

Routine Zelk_DetachablePart::FixInterpolation() {
    // Interpolation is on for one physics step and then off; the body is looked up again after the
    // wait because it may have gone.
    co_await NextPhysicsStep();
    if (Rigid())
        Rigid()->interpolation = Interpolation::Interpolate;
    co_await NextPhysicsStep();
    if (Rigid())
        Rigid()->interpolation = Interpolation::None;
}

ParentConstraint& Zelk_ParentConst::ParentConstraint() {
    if (!parentConstraint)
        parentConstraint = Owner().GetOrAdd<engine::ParentConstraint>();
    return *parentConstraint;
}

void Zelk_ParentConst::Restore() {
    Object* parent = Owner().Parent();
    // Works on a copy, since reparenting changes the list being walked. The owner goes last, when
    // these children no longer hang below it; without a parent they become roots.
    for (Object* child : std::vector<Object*>(Owner().Children()))
        child->SetParent(parent, Keep::World);
    Owner().Destroy();
}
