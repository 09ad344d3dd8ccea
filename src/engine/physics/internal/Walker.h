#pragma once

#include "engine/physics/CharacterController.h"
#include "engine/physics/internal/Simulation.h"

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

namespace engine::physics {

/// Works out one move of a character, by sweeping its capsule with the skin around it.
class Walker {
public:
    Walker(const CharacterController& character, const Fixture& fixture);

    /// Steps out of what has moved into it.
    void GetClear();
    void Walk(const btVector3& motion, bool grounded);
    /// True when ground stopped it.
    bool MoveVertically(double distance);
    btVector3 Travel() const { return _position - _start; }

private:
    Solid Capsule() const { return {_capsule, Translation(_position)}; }
    bool IsObstacle(const Fixture& other) const;
    /// Goes straight until it meets something.
    std::optional<FixtureHit> Advance(const btVector3& motion);
    void Slide(btVector3 motion);
    bool StepOver(const btVector3& motion);
    void KeepToGround(double reach);
    bool IsGround(const FixtureHit& hit, double feet) const;
    double Feet() const { return _position.y() - _capsule.getHalfHeight() - _capsule.getRadius(); }

    const Fixture& _fixture;
    btCapsuleShape _capsule;
    double _stepOffset;
    double _leastGroundNormal;  ///< its y
    btVector3 _start;
    btVector3 _position;  ///< of the capsule's centre
};

}  // namespace engine::physics
