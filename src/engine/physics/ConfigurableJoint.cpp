/*
 * Holds a physics Joint for the component's whole life and switches it on and off along with the
 * component.
 */
#include "engine/physics/ConfigurableJoint.h"

#include "engine/physics/internal/Joint.h"

namespace engine {

ConfigurableJoint::ConfigurableJoint() : _joint(std::make_unique<physics::Joint>(*this)) {}
ConfigurableJoint::~ConfigurableJoint() = default;

void ConfigurableJoint::SetMotions(JointMotion motion) {
    xMotion = yMotion = zMotion = motion;
    angularXMotion = angularYMotion = angularZMotion = motion;
}

void ConfigurableJoint::ConfigureConnectedAnchor() {
    // Goes through world space, so the anchor's place is kept whatever the two poses are; without
    // a connected body the world point itself is stored.
    const Vec3 point = Owner().PointToWorld(anchor);
    connectedAnchor = connectedBody ? connectedBody->Owner().PointToLocal(point) : point;
}

void ConfigurableJoint::OnEnable() {
    _joint->Enable();
}

void ConfigurableJoint::OnDisable() {
    _joint->Disable();
}

}  // namespace engine
