/*
 * Passes a requested motion to a Walker, which first gets clear, then walks the flat part and then
 * the vertical part. Only the distance that the Walker reports as travelled reaches the object's
 * position and the velocity.
 */
#include "engine/physics/CharacterController.h"

#include "engine/physics/internal/Walker.h"

namespace engine {

void CharacterController::Move(Vec3 motion) {
    if (!IsFinite(motion))
        return physics::ReportNotFinite(*this, "motion");
    const physics::Fixture* fixture = physics::Fixture::Of(*this);
    if (!fixture)
        return;
    physics::Simulation::Get().Refresh();

    physics::Walker walker(*this, *fixture);
    walker.GetClear();
    walker.Walk(physics::ToBullet(Flat(motion)), _grounded && motion.y <= 0);
    // A purely flat motion leaves the grounded flag as the last vertical one set it.
    if (motion.y != 0)
        _grounded = walker.MoveVertically(motion.y);

    const Vec3 travel = physics::FromBullet(walker.Travel());
    if (travel != Vec3())
        Owner().SetPosition(Owner().Position() + travel);
    RecordTravel(travel);
}

void CharacterController::RecordTravel(Vec3 travel) {
    // The first move in a frame clears the old sum and later ones add to it: 0.1 m and 0.2 m in a
    // 0.1 s frame give 3 m/s.
    if (std::exchange(_movedInFrame, Time::FrameCount()) != Time::FrameCount())
        _velocity = {};
    if (Time::Delta() > 0)
        _velocity += travel / Time::Delta();
}

}  // namespace engine
