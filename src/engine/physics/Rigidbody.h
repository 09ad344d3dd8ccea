#pragma once

#include "engine/scene/Object.h"

#include <memory>

namespace engine {

namespace physics {
class Body;
}

enum class ForceMode {
    Force,           ///< newtons, during the next step
    Acceleration,    ///< the same, whatever the mass
    Impulse,         ///< newton seconds, at once
    VelocityChange,  ///< the same, whatever the mass
};

/// Whether the object is shown between its last two steps, so that frames do not judder.
enum class Interpolation { None, Interpolate };

/// Hands its object, with the colliders on and below it, to the simulation. Writing the object's pose teleports it.
/// Fast bodies do not pass through walls. A value that is not finite is logged and refused.
class Rigidbody : public Component {
public:
    // These may be written at any time.
    float mass = 1;                ///< kg
    float linearDamping = 0;       ///< per second
    float angularDamping = 0.05f;  ///< per second
    float maxAngularVelocity = 7;  ///< radians per second
    bool useGravity = true;
    Interpolation interpolation = Interpolation::None;
    FIELDS(Rigidbody, mass, linearDamping, angularDamping, maxAngularVelocity, useGravity, interpolation, _isKinematic,
           _centerOfMass)

    Rigidbody();
    ~Rigidbody() override;

    /// A kinematic body moves only with its object. It reads zero velocity, ignores forces, and never pushes a body
    /// above it in the tree.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);

    /// The simulated pose, which an interpolated object trails by up to a step.
    Vec3 Position() const;
    Quat Rotation() const;
    void SetPosition(Vec3 position) { SetPose(position, Rotation()); }
    void SetRotation(Quat rotation) { SetPose(Position(), rotation); }
    void SetPose(Vec3 position, Quat rotation) { Owner().SetPose(position, rotation); }

    // In world axes: metres and radians per second.
    Vec3 Velocity() const;
    Vec3 AngularVelocity() const;
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 angularVelocity);

    /// In the object's axes, unscaled. Unless it is set, it comes with the inertia from the colliders that the body has
    /// in its first step; both then stay as they are when colliders change.
    Vec3 CenterOfMass() const;
    void SetCenterOfMass(Vec3 center);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 worldPoint, ForceMode mode = ForceMode::Force);
    // In the body's own axes.
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force) { AddForce(Rotation() * force, mode); }
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force) { AddTorque(Rotation() * torque, mode); }

    /// A body that has lain still for two seconds costs nothing until something disturbs it.
    bool IsSleeping() const;

private:
    friend class physics::Body;

    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    physics::Body& Simulated() const;
    physics::Body& UpToDate() const;
    bool Accepts(Vec3 value, std::string_view what) const;

    bool _isKinematic = false;
    std::optional<Vec3> _centerOfMass;
    mutable std::unique_ptr<physics::Body> _body;  ///< made on first use
};

}  // namespace engine
