#pragma once

// A component hears of triggers and contacts by also deriving, publicly, from one of these interfaces. The calls come
// in the physics step, after the solver, and reach disabled components too.

#include "engine/physics/Collider.h"

#include <vector>

namespace engine {

/// Hears of each pair of overlapping colliders of which one is a trigger and one belongs to a body or a character. Both
/// sides are told: the collider's object, and its body's object when that is another one.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// In every step of the overlap, the first one included.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    /// Also after either side was disabled or deactivated, though not after it was destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

struct ContactPoint {
    Vec3 point;
    Vec3 normal;  ///< away from the other side
};

/// What touches between two bodies, or between a body and a collider that has none.
struct Collision {
    Ref<Collider> collider;  ///< the other side's
    Ref<Rigidbody> body;     ///< the other side's, or none
    Ref<Object> object;      ///< the other body's object, else the other collider's
    /// The one that took the most comes first. Empty when the contact ends.
    std::vector<ContactPoint> contacts;
    Vec3 relativeVelocity;  ///< the other side's less ours, before the step
    Vec3 impulse;           ///< the total that we took in this step, in newton seconds
};

/// Hears of contacts on the body's object, or on the collider's when it has no body.
class ContactListener {
public:
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

protected:
    ~ContactListener() = default;
};

}  // namespace engine
