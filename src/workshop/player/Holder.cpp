#include "workshop/player/Holder.h"

#include "engine/physics/Physics.h"
#include "workshop/assembly/DetachedDetailView.h"

using namespace engine;

namespace Tavrin::Characters {
namespace {

constexpr float WallClearance = 0.35f;  ///< metres

}  // namespace

void Holder::Hold(Car::DetachedDetailView& detail) {
    _snapRoutine.Stop();
    _takenDetail = detail;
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
    Car::DetachedDetailView* detail = _takenDetail;
    StopHolding();
    if (!detail)
        return;
    detail->Owner().SetParent(nullptr);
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

Routine Holder::Snap() {
    for (float timer = 0; timer < 1 && _takenDetail;) {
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
    if (const auto wall = Physics::Raycast(arm, Length(reach) + WallClearance, {_wallLayers, Triggers::Ignore}))
        detail.SetPosition(arm.At(Max(wall->distance - WallClearance, 0)));
}

void Holder::PlaceInHands() {
    _takenDetail->Owner().SetLocalPose(_takenDetail->HoldOffset(), Euler(_takenDetail->AngleOffset()));
}

}  // namespace Tavrin::Characters
