#pragma once

#include "engine/physics/Collider.h"

namespace engine {

namespace physics {
class Wheel;
}

/// Grip by slip: it rises to the extremum, eases to the asymptote and stays there. Force is load x stiffness x value.
struct FrictionCurve {
    float extremumSlip = 0.4f;
    float extremumValue = 1;
    float asymptoteSlip = 0.8f;
    float asymptoteValue = 0.5f;
    float stiffness = 1;
    FIELDS(FrictionCurve, extremumSlip, extremumValue, asymptoteSlip, asymptoteValue, stiffness)
};

struct SuspensionSpring {
    float spring = 35000;         ///< N/m
    float damper = 4500;          ///< N s/m
    float targetPosition = 0.5f;  ///< where the wheel rests under the body's weight: 0 hanging, 1 compressed
    FIELDS(SuspensionSpring, spring, damper, targetPosition)
};

struct WheelHit {
    Ref<Collider> collider;
    Vec3 point;
    Vec3 normal;
    float forwardSlip = 0;   ///< positive when the tyre turns forwards faster than the ground passes
    float sidewaysSlip = 0;  ///< positive when sliding to the wheel's right, also in reverse
    float force = 0;         ///< the load, in newtons
};

/// A sprung wheel with a tyre, below a Rigidbody. Its object marks the top of the travel and never steers or spins. It
/// ignores triggers and its own vehicle. Every field may be written at any time, and holds until it is written again.
class WheelCollider : public Collider {
public:
    Vec3 center;
    float radius = 0.5f;
    float mass = 20;                  ///< kg; it only resists spin
    float wheelDampingRate = 0.25f;   ///< N m s
    float suspensionDistance = 0.3f;  ///< the travel, in metres
    float forceAppPointDistance = 0;  ///< how far above the ground the forces act
    SuspensionSpring suspensionSpring;
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction{.extremumSlip = 0.2f, .asymptoteSlip = 0.5f, .asymptoteValue = 0.75f};
    FIELDS(WheelCollider, center, radius, mass, wheelDampingRate, suspensionDistance, forceAppPointDistance,
           suspensionSpring, forwardFriction, sidewaysFriction)

    float motorTorque = 0;  ///< N m, positive forwards
    float brakeTorque = 0;  ///< N m, never negative
    float steerAngle = 0;   ///< degrees, positive to the right

    WheelCollider();
    ~WheelCollider() override;

    /// Positive forwards.
    float Rpm() const;
    bool IsGrounded() const;
    /// False in the air, and then `hit` stays as it was.
    bool GetGroundHit(WheelHit& hit) const;
    /// Where the wheel's model belongs: sprung, steered and spun.
    Pose WorldPose() const;
    /// Its position alone, which costs no turn.
    Vec3 WorldPosition() const;
    Bounds WorldBounds() const override;
    /// Wheels are solved together with contacts and joints and need no sub-steps, so this changes nothing.
    void ConfigureVehicleSubsteps(float /*speedThreshold*/, int /*stepsBelow*/, int /*stepsAbove*/) {}

private:
    std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const override;
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<physics::Wheel> _wheel;
};

}  // namespace engine
