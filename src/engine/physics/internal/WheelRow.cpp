#include "engine/physics/internal/WheelRow.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace engine::physics {

void WheelRow::Begin(btSolverBody& body, btSolverBody* ground, const btVector3& point, const btVector3& direction) {
    _direction = direction;
    _response = Attach(_body, &body, point);
    _response += Attach(_ground, ground, point);
    Push(impulse);
}

double WheelRow::Attach(Side& side, btSolverBody* body, const btVector3& point) const {
    side.body = body;
    if (!body)
        return 0;
    const btRigidBody& rigid = *body->m_originalBody;
    side.lever = (point - rigid.getCenterOfMassPosition()).cross(_direction);
    side.spin = rigid.getInvInertiaTensorWorld() * side.lever;
    return rigid.getInvMass() + side.lever.dot(side.spin);
}

double WheelRow::SpeedOf(const Side& side) const {
    const btSolverBody& body = *side.body;
    return _direction.dot(body.m_linearVelocity + body.m_externalForceImpulse + body.m_deltaLinearVelocity) +
           side.lever.dot(body.m_angularVelocity + body.m_externalTorqueImpulse + body.m_deltaAngularVelocity);
}

double WheelRow::Speed() const {
    return SpeedOf(_body) - (_ground.body ? SpeedOf(_ground) : 0);
}

void WheelRow::SetImpulse(double total) {
    Push(total - impulse);
    impulse = total;
}

void WheelRow::Push(double change) {
    _body.body->internalApplyImpulse(_direction * _body.body->m_invMass, _body.spin, change);
    if (_ground.body)
        _ground.body->internalApplyImpulse(_direction * _ground.body->m_invMass, _ground.spin, -change);
}

}  // namespace engine::physics
