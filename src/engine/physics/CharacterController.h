#pragma once

#include "engine/physics/Colliders.h"

namespace engine {

/// An upright capsule that walks: it slides along walls, climbs steps and gentle slopes, and enters triggers. It needs
/// no Rigidbody and feels no gravity but what it is moved by. Writing its object's pose teleports it.
class CharacterController : public CapsuleCollider {
public:
    float slopeLimit = 45;    ///< degrees
    float stepOffset = 0.3f;  ///< the highest step that it climbs
    float skinWidth = 0.02f;  ///< the gap that it keeps to everything
    FIELDS(CharacterController, slopeLimit, stepOffset, skinWidth)

    /// Moves it as far as it gets. A motion that is not finite is logged and refused.
    void Move(Vec3 motion);
    /// Whether ground stopped the last move that went up or down.
    bool IsGrounded() const { return _grounded; }
    /// Over all the moves of the last frame that had any; exactly zero at rest.
    Vec3 Velocity() const { return _velocity; }

private:
    void RecordTravel(Vec3 travel);

    bool _grounded = false;
    Vec3 _velocity;
    int _movedInFrame = -1;
};

}  // namespace engine
