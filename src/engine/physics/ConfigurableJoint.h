#pragma once

#include "engine/physics/Rigidbody.h"

namespace engine {

namespace physics {
class Joint;
}

enum class JointMotion { Locked, Limited, Free };

struct JointLimit {
    float limit = 0;       ///< metres or degrees
    float bounciness = 0;  ///< 0..1
    FIELDS(JointLimit, limit, bounciness)
};

/// Ties the Rigidbody on its object to another body, or to the world; the two do not collide. The joint is at rest in
/// the pose that they have when they are connected. Every field may be written at any time.
class ConfigurableJoint : public Component {
public:
    Ref<Rigidbody> connectedBody;  ///< none means the world
    Vec3 anchor;                   ///< in the object's space
    /// In the connected body's space. While it is automatic, it is set to where the anchor is on connecting.
    Vec3 connectedAnchor;
    bool autoConfigureConnectedAnchor = true;
    Vec3 axis = Axis::Right;        ///< the joint's x, in the object's axes
    Vec3 secondaryAxis = Axis::Up;  ///< the joint's y; zero leaves the choice to the joint

    JointMotion xMotion = JointMotion::Free;
    JointMotion yMotion = JointMotion::Free;
    JointMotion zMotion = JointMotion::Free;
    JointMotion angularXMotion = JointMotion::Free;
    JointMotion angularYMotion = JointMotion::Free;
    JointMotion angularZMotion = JointMotion::Free;

    // The angles are those of our own body about the joint's axes. All but the x angle reach equally far to each side.
    JointLimit linearLimit;
    JointLimit lowAngularXLimit;
    JointLimit highAngularXLimit;
    JointLimit angularYLimit;
    JointLimit angularZLimit;

    /// Off, the connected body does not feel the joint at all, as if its mass were endless.
    bool pullsConnectedBody = true;
    /// Puts the body back after each step where locked motions have drifted. Always so without `pullsConnectedBody`.
    bool projection = false;
    FIELDS(ConfigurableJoint, connectedBody, anchor, connectedAnchor, autoConfigureConnectedAnchor, axis, secondaryAxis,
           xMotion, yMotion, zMotion, angularXMotion, angularYMotion, angularZMotion, linearLimit, lowAngularXLimit,
           highAngularXLimit, angularYLimit, angularZLimit, pullsConnectedBody, projection)

    ConfigurableJoint();
    ~ConfigurableJoint() override;

    /// Sets all six.
    void SetMotions(JointMotion motion);
    /// Sets the connected anchor to where the anchor is now. Call it before switching the automatic one off, to keep
    /// the body in its place.
    void ConfigureConnectedAnchor();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<physics::Joint> _joint;
};

}  // namespace engine
