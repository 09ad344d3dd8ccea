/*
 * Switches a loose detail between moving freely and standing still. A start or an impulse sets off
 * a routine that watches the speed and freezes the body after enough still frames in a row.
 * Whoever takes the detail in hand turns its physics off, which also ends that watch.
 */
#include "workshop/assembly/DetachedDetailView.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;

namespace Tavrin::Car {
namespace {

constexpr float StillSpeed = 0.01f;  ///< m/s

}  // namespace

void DetachedDetailView::PhysicEnable(bool isEnable) {
    if (!isEnable)
        _physicsRoutine.Stop();
    CollisionEnable(isEnable);
    _rigidbody->SetKinematic(!isEnable);
    _rigidbody->interpolation = isEnable ? Interpolation::Interpolate : Interpolation::None;
}

void DetachedDetailView::CollisionEnable(bool isEnable) {
    for (Collider* collider : _colliders) {
        if (collider)
            collider->SetEnabled(isEnable);
    }
}

void DetachedDetailView::ApplyForce(Vec3 impulse) {
    _rigidbody->AddForce(impulse, ForceMode::Impulse);
    WatchSettling();
}

void DetachedDetailView::Freeze() {
    if (!_rigidbody)
        return;
    _rigidbody->SetVelocity({});
    _rigidbody->SetAngularVelocity({});
    _rigidbody->SetKinematic(true);
    _rigidbody->interpolation = Interpolation::None;
}

void DetachedDetailView::OnCreate() {
    if (!_rigidbody)
        _rigidbody = Owner().Get<engine::Rigidbody>();
    // Inactive children are included, so that a part shown later is switched along with the rest.
    if (_colliders.empty())
        _colliders = ToRefs(Owner().GetAllInChildren<Collider>(Inactive::Include));
}

void DetachedDetailView::WatchSettling() {
    // A new impulse starts the count of still frames afresh.
    _physicsRoutine.Stop();
    if (_rigidbody)
        _physicsRoutine = StartRoutine(FreezeOnceStill());
}

Routine DetachedDetailView::FreezeOnceStill() {
    co_await NextFrame();
    for (int stillFrames = 0; stillFrames < STOP_COUNTER;) {
        // One fast frame sets the count back, because a thrown detail can be slow for a moment at
        // the top of its flight. Speeds of 0.005, 0.02, 0.005, 0.005 and 0.005 count 1, 0, 1, 2,
        // 3, and then it freezes.
        stillFrames = Length(_rigidbody->Velocity()) <= StillSpeed ? stillFrames + 1 : 0;
        co_await NextFrame();
    }
    Freeze();
}

}  // namespace Tavrin::Car
