/*
 * Tracks the cars inside a trigger and tells each one's CarFreezeController when it enters or
 * leaves. Enter events add a car to _carsInside, while exit events and a timed rescan both go
 * through ForceOutUnlessOverlapping, which removes it only if its boxes no longer meet the zone's.
 * The bindings are switched on with the first car and off when that check removes the last.
 * Disabling the zone lets every car go at once.
 */
#include "workshop/car/WarmZone.h"

#include "engine/physics/Collider.h"
#include "engine/scene/ComponentFields.h"
#include "workshop/car/CarFreezeController.h"
#include "workshop/car/WarmZoneFlagTarget.h"

#include <algorithm>

using namespace engine;

namespace Tavrin::Car {
namespace {

CarFreezeController* CarOf(const Collider& collider) {
    // Looks upwards first, since a collider usually sits below the car's root, and then below the
    // collider's own object.
    CarFreezeController* car = collider.Owner().GetInParents<CarFreezeController>(Inactive::Include);
    return car ? car : collider.Owner().GetInChildren<CarFreezeController>(Inactive::Include);
}

void SetMember(Component& target, const std::string& name, bool value) {
    if (target.SetBoolField(name, value))
        return;
    const std::string member = "'" + std::string(target.ClassName()) + "." + name + "'";
    // Reached only when the bool write failed. A listed field is reported before the name
    // "enabled" is tried as a property.
    if (HasField(target, name))
        Log::Warning("WarmZone: Member " + member + " is a field but not bool.");
    else if (name == "enabled")
        target.SetEnabled(value);
    else if (name == "isActiveAndEnabled" || name == "name")
        Log::Warning("WarmZone: Member " + member + " is a property but not writable bool.");
    else
        Log::Warning("WarmZone: Can't find member " + member + ".");
}

}  // namespace

bool TouchesZone(const Object& car, const std::vector<Ref<Collider>>& colliders, const Collider& zone) {
    // Boxes are compared, not exact shapes, so a car near a corner can count as touching a little
    // early.
    const Bounds zoneBounds = zone.WorldBounds();
    return std::ranges::any_of(colliders, [&](const Collider* collider) {
        // A box that was carried out of the trunk is no longer part of the car.
        return collider && collider->IsActiveAndEnabled() && collider->Owner().IsWithin(car) &&
               collider->WorldBounds().Intersects(zoneBounds);
    });
}

void WarmZone::OnTriggerEnter(Collider& other) {
    CarFreezeController* car = CarOf(other);
    if (!car || !Enabled())
        return;
    // A car has many colliders and each may raise an event, but only the first one lists the car.
    const bool isNew = !FindVisitor(car);
    // Inactive colliders are listed too, because CarView swaps them between parked and driven;
    // TouchesZone looks at which are working when it tests.
    if (isNew)
        _carsInside.push_back({car, ToRefs(car->Owner().GetAllInChildren<Collider>(Inactive::Include))});
    // Also for a car that is still listed: the director camera may have taken it out since the last rescan.
    car->EnterWarmZone(this);
    // A second car makes the size 2, so the bindings are not applied again.
    if (isNew && _carsInside.size() == 1)
        ApplyBindings(true);
}

void WarmZone::OnTriggerExit(Collider& other) {
    // One collider leaving, such as that of a swung door, does not mean that the car has left.
    if (CarFreezeController* car = CarOf(other))
        ForceOutUnlessOverlapping(car);
}

void WarmZone::OnCreate() {
    _zoneCollider = Owner().Get<Collider>();
}

void WarmZone::OnFrame() {
    if (!_zoneCollider)
        return;
    _rescanTimer += Time::Delta();
    // With frames of 0.1 s and an interval of 0.25 s, the third frame rescans at 0.3 s. The
    // surplus is dropped.
    if (_rescanTimer >= _safetyRescanInterval) {
        _rescanTimer = 0;
        Rescan();
    }
}

void WarmZone::OnDisable() {
    if (_carsInside.empty())
        return;
    // The list is emptied before the cars are told, so the loop runs over a copy that nothing else
    // can change.
    for (const Visitor& visitor : std::exchange(_carsInside, {})) {
        if (visitor.car)
            visitor.car->ExitWarmZone(this);
    }
    ApplyBindings(false);
}

WarmZone::Visitor* WarmZone::FindVisitor(const CarFreezeController* car) {
    const auto found = std::ranges::find_if(_carsInside, [&](const Visitor& visitor) { return visitor.car == car; });
    return found == _carsInside.end() ? nullptr : &*found;
}

bool WarmZone::IsCarOverlappingZone(const Visitor& visitor) const {
    return _zoneCollider && TouchesZone(visitor.car->Owner(), visitor.colliders, *_zoneCollider);
}

void WarmZone::ForceOutUnlessOverlapping(CarFreezeController* car) {
    const Visitor* visitor = FindVisitor(car);
    if (!visitor || IsCarOverlappingZone(*visitor))
        return;
    // This ends the life of what visitor points to, so only car is used from here on.
    std::erase_if(_carsInside, [&](const Visitor& inside) { return inside.car == car; });
    car->ExitWarmZone(this);
    // Reached only after a removal, so an unlisted car cannot switch the bindings off.
    if (_carsInside.empty())
        ApplyBindings(false);
}

void WarmZone::Rescan() {
    std::erase_if(_carsInside, [](const Visitor& visitor) { return !visitor.car; });
    // Works from a copy, because ForceOutUnlessOverlapping erases from _carsInside and would break
    // a loop over it.
    std::vector<CarFreezeController*> cars;
    for (const Visitor& visitor : _carsInside)
        cars.push_back(visitor.car);
    for (CarFreezeController* car : cars)
        ForceOutUnlessOverlapping(car);
}

void WarmZone::ApplyBindings(bool isOccupied) const {
    for (const WarmZoneFlagBinding& flag : _flagBindings) {
        if (flag.Target)
            flag.Target->SetBool(flag.FlagName, isOccupied ? flag.ValueInWarmZone : flag.ValueOutWarmZone);
    }
    for (const WarmZoneMemberBinding& member : _memberBindings) {
        if (member.Target && !IsBlank(member.MemberName))
            SetMember(*member.Target, member.MemberName, isOccupied ? member.ValueInWarmZone : member.ValueOutWarmZone);
    }
}

}  // namespace Tavrin::Car
