#pragma once

#include "engine/physics/internal/Bullet.h"

#include <BulletDynamics/ConstraintSolver/btSolverBody.h>

namespace engine::physics {

/// One direction in which a wheel pushes its body, and the ground back, inside the solver. It is read and pushed in
/// every iteration, and so is kept inline.
class WheelRow {
public:
    /// Starts by applying the last step's impulse. `ground` is none when it does not give way.
    void Begin(btSolverBody& body, btSolverBody* ground, const btVector3& point, const btVector3& direction);
    /// Of the body over the ground.
    [[gnu::always_inline]] double Speed() const { return SpeedOf(_body) - (_ground.body ? SpeedOf(_ground) : 0); }
    /// The same, had this row not pushed.
    [[gnu::always_inline]] double FreeSpeed() const { return Speed() - _response * impulse; }
    /// The speed gained for each newton second.
    double Response() const { return _response; }
    bool PushesGround() const { return _ground.body != nullptr; }
    [[gnu::always_inline]] void SetImpulse(double total) {
        Push(total - impulse);
        impulse = total;
    }

    double impulse = 0;

private:
    struct Side {
        btSolverBody* body = nullptr;
        btVector3 lever = Zero;  ///< arm x direction
        btVector3 spin = Zero;   ///< gained for each newton second
        btVector3 speed = Zero;  ///< gained for each newton second
        // The body's velocities that hold through the solve: its own and what the step's outside forces add.
        btVector3 linearBase = Zero;
        btVector3 angularBase = Zero;
    };

    double Attach(Side& side, btSolverBody* body, const btVector3& point) const;
    [[gnu::always_inline]] double SpeedOf(const Side& side) const {
        const btSolverBody& body = *side.body;
        return _direction.dot(side.linearBase + body.m_deltaLinearVelocity) +
               side.lever.dot(side.angularBase + body.m_deltaAngularVelocity);
    }
    [[gnu::always_inline]] void Push(double change) {
        _body.body->internalApplyImpulse(_body.speed, _body.spin, change);
        if (_ground.body)
            _ground.body->internalApplyImpulse(_ground.speed, _ground.spin, -change);
    }

    btVector3 _direction = Zero;
    Side _body;
    Side _ground;
    double _response = 0;
};

}  // namespace engine::physics
