#pragma once

#include "engine/physics/internal/Bullet.h"

#include <BulletDynamics/ConstraintSolver/btSolverBody.h>

namespace engine::physics {

/// One direction in which a wheel pushes its body, and the ground back, inside the solver.
class WheelRow {
public:
    /// Starts by applying the last step's impulse. `ground` is none when it does not give way.
    void Begin(btSolverBody& body, btSolverBody* ground, const btVector3& point, const btVector3& direction);
    /// Of the body over the ground.
    double Speed() const;
    /// The same, had this row not pushed.
    double FreeSpeed() const { return Speed() - _response * impulse; }
    /// The speed gained for each newton second.
    double Response() const { return _response; }
    void SetImpulse(double total);

    double impulse = 0;

private:
    struct Side {
        btSolverBody* body = nullptr;
        btVector3 lever = Zero;  ///< arm x direction
        btVector3 spin = Zero;   ///< gained for each newton second
    };

    double Attach(Side& side, btSolverBody* body, const btVector3& point) const;
    double SpeedOf(const Side& side) const;
    void Push(double change);

    btVector3 _direction = Zero;
    Side _body;
    Side _ground;
    double _response = 0;
};

}  // namespace engine::physics
