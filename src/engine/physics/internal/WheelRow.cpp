/*
 * Caches, for each body that a wheel row pushes, its lever, its gain per newton second and the
 * speeds that hold through the solve, so that the iterations need little more than dot products.
 */
#include "engine/physics/internal/WheelRow.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace engine::physics {

void WheelRow::Begin(btSolverBody& body, btSolverBody* ground, const btVector3& point, const btVector3& direction) {
    // Attach reads the direction for both sides, so it is set first.
    _direction = direction;
    _response = Attach(_body, &body, point);
    _response += Attach(_ground, ground, point);
    // Pushes the whole kept impulse without changing it, so later SetImpulse calls add only the
    // difference.
    Push(impulse);
}

double WheelRow::Attach(Side& side, btSolverBody* body, const btVector3& point) const {
    side.body = body;
    if (!body)
        return 0;
    const btRigidBody& rigid = *body->m_originalBody;
    side.lever = (point - rigid.getCenterOfMassPosition()).cross(_direction);
    side.spin = rigid.getInvInertiaTensorWorld() * side.lever;
    side.speed = _direction * body->m_invMass;
    side.linearBase = body->m_linearVelocity + body->m_externalForceImpulse;
    side.angularBase = body->m_angularVelocity + body->m_externalTorqueImpulse;
    return rigid.getInvMass() + side.lever.dot(side.spin);
}

}  // namespace engine::physics
