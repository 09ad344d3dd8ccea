/*
 * Carries one detail: Hold switches its physics off, hangs it on the holding point and lets Snap
 * glide it into its pose. In every late frame KeepOutOfSolids sweeps a sphere from the eyes and
 * draws the holding point back when something solid is in the way. Throw unparents the detail,
 * moves it clear of walls and only then gives it back to the physics with a push. StopHolding just
 * forgets it.
 */
#include "workshop/player/Holder.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "workshop/assembly/DetachedDetailView.h"

using namespace engine;

namespace Tavrin::Characters {
namespace {

constexpr float WallClearance = 0.35f;  ///< metres
constexpr float NearestHold = 0.3f;     ///< from the eyes to the middle of a carried detail, metres

}  // namespace

void Holder::Hold(Car::DetachedDetailView& detail) {
    // A glide left over from an earlier detail would go on to move the new one, since it reads
    // _takenDetail in each step.
    _snapRoutine.Stop();
    // Read only once. Later the holding point may be drawn back by a wall, and that shortened
    // reach would be stored as the rest place.
    if (!_handsRest)
        _handsRest = _holdingPoint->LocalPosition();
    _holdingPoint->SetLocalPosition(*_handsRest);
    _takenDetail = detail;
    MeasureTakenDetail();
    detail.PhysicEnable(false);
    detail.Owner().SetParent(_holdingPoint);
    if (Owner().ActiveInHierarchy())
        _snapRoutine = StartRoutine(Snap());
    else
        PlaceInHands();
}

void Holder::StopHolding() {
    _snapRoutine.Stop();
    _takenDetail = nullptr;
}

void Holder::Throw() {
    // Kept aside because StopHolding clears the member.
    Car::DetachedDetailView* detail = _takenDetail;
    StopHolding();
    if (!detail)
        return;
    detail->Owner().SetParent(nullptr);
    // Done before the physics is switched on, so the detail does not begin its flight inside a
    // wall.
    PullOutOfWalls(detail->Owner());
    detail->PhysicEnable(true);
    const Vec3 direction = AngleAxis(_playerConfig->ThrowAngle, Owner().Right()) * Owner().Forward();
    detail->ApplyForce(direction * _playerConfig->ThrowPower);
}

/// A menu that opens during the glide ends it, and must not leave the detail hanging halfway.
void Holder::OnDisable() {
    if (_takenDetail)
        PlaceInHands();
}

void Holder::OnLateFrame() {
    if (_takenDetail && _handsRest)
        KeepOutOfSolids();
}

void Holder::MeasureTakenDetail() {
    std::optional<Bounds> bounds;
    for (const Collider* collider : _takenDetail->_colliders) {
        if (!collider)
            continue;
        if (bounds)
            bounds->Include(collider->WorldBounds());
        else
            bounds = collider->WorldBounds();
    }
    const Object& detail = _takenDetail->Owner();
    // Kept in the detail's own space, so it stays right while the detail moves. Without colliders
    // the centre is its origin and the radius 0.
    _takenCentre = bounds ? detail.PointToLocal(bounds->Center()) : Vec3();
    const Vec3 half = bounds ? bounds->Extents() : Vec3();
    // The sphere that stands for it in the sweep is as wide as its widest side, as a detail turns in the hands.
    _takenRadius = Max(half.x, Max(half.y, half.z));
}

void Holder::KeepOutOfSolids() {
    Object& hands = *_holdingPoint;
    const Object* head = hands.Parent();
    if (!head)
        return;
    // Where the detail's middle would be with the hands in their place, seen from the eyes.
    const Vec3 eyes = head->Position();
    // How far the hands are from their rest place at present. Taking this out makes each sweep
    // start from the undisturbed reach; otherwise the last correction would feed into the next and
    // the hands would swing back and forth.
    const Vec3 handsAway = hands.Position() - head->PointToWorld(*_handsRest);
    const Vec3 reach = _takenDetail->Owner().PointToWorld(_takenCentre) - handsAway - eyes;
    const float length = Length(reach);
    float backOff = 0;
    if (length > NearestHold) {
        const Ray arm{eyes, reach / length};
        // With a reach of 1 m and a hit after 0.6 m the hands come back 0.4 m. A hit after 0.1 m
        // would ask for 0.9 m, but the limit is 0.7 m, which leaves the middle 0.3 m from the
        // eyes.
        if (const auto solid = Physics::SphereCast(arm, _takenRadius, length, {_wallLayers, Triggers::Ignore}))
            backOff = Min(length - solid->distance, length - NearestHold);
    }
    // Without a hit backOff is 0 and the hands return to rest. The lower bound avoids a division
    // by zero when the reach has no length.
    hands.SetLocalPosition(*_handsRest - head->DirectionToLocal(reach / Max(length, 1e-4f)) * backOff);
}

Routine Holder::Snap() {
    for (float timer = 0; timer < 1 && _takenDetail;) {
        // SnapSpeed acts as a duration: a larger value makes the glide longer, and 0.5 takes half
        // a second.
        timer += Time::Delta() / _playerConfig->SnapSpeed;
        Object& object = _takenDetail->Owner();
        object.SetLocalPose(Lerp(object.LocalPosition(), _takenDetail->HoldOffset(), timer),
                            Lerp(object.LocalRotation(), Euler(_takenDetail->AngleOffset()), timer));
        co_await NextFrame();
    }
    if (_takenDetail)
        PlaceInHands();
}

void Holder::PullOutOfWalls(Object& detail) const {
    const Vec3 reach = detail.Position() - _holdingPoint->Position();
    const Ray arm{_holdingPoint->Position(), Normalized(reach)};
    // The ray reaches past the detail by the clearance, to catch walls just behind it. A wall at
    // 0.8 m puts the detail at 0.45 m; one nearer than the clearance puts it at the holding point.
    if (const auto wall = Physics::Raycast(arm, Length(reach) + WallClearance, {_wallLayers, Triggers::Ignore}))
        detail.SetPosition(arm.At(Max(wall->distance - WallClearance, 0)));
}

void Holder::PlaceInHands() {
    _takenDetail->Owner().SetLocalPose(_takenDetail->HoldOffset(), Euler(_takenDetail->AngleOffset()));
}

}  // namespace Tavrin::Characters
