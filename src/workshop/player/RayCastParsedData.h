/*
 * Holds what the look ray found as reactive values, sorted by kind, with the distance beside them.
 * RayCaster writes them, and commands keep references to them and read the value when they
 * execute. One hit can fill several: a person is published both as an NPC and as an interactive
 * object. A miss sets every reference to null.
 */
#pragma once

#include "workshop/player/IInteractiveObject.h"
#include "workshop/player/PlayerData.h"

namespace Tavrin::Car {
class InstalledDetail;
class InstalledDetailWithScrews;
}  // namespace Tavrin::Car

namespace Tavrin::NPC {
class NPCView;
}

namespace Tavrin::Characters {

/// What lies under the crosshair.
class IRayCastParsedDataReadOnly {
public:
    virtual ~IRayCastParsedDataReadOnly() = default;

    /// A slot of the car: an installed one, or the ghost that accepts the held detail.
    virtual ReactiveRef<Car::InstalledDetail>& CastedInstalledDetail() = 0;
    /// The ghost alone.
    virtual ReactiveRef<Car::InstalledDetail>& CastedTargetDetail() = 0;
    // The slot of CastedInstalledDetail again, if its AsDetailWithScrews() yields one.
    virtual ReactiveRef<Car::InstalledDetailWithScrews>& CastedInstalledDetailWithScrews() = 0;
    // Filled outside target mode only; switching the mode clears it.
    virtual ReactiveRef<Car::DetachedDetailView>& CastedDetachedDetail() = 0;
    // Comes from two sources: a slot of the car whose class also implements IInteractiveObject, or
    // a person.
    virtual ReactiveRef<IInteractiveObject>& CastedInteractiveObject() = 0;
    virtual ReactiveRef<NPC::NPCView>& CastedNPC() = 0;
    /// Metres; the largest float after a miss.
    virtual ReactiveProperty<float>& DistanceToCastedObject() = 0;
};

class RayCastParsedData : public engine::Tracked, public IRayCastParsedDataReadOnly {
public:
    ReactiveRef<Car::InstalledDetail>& CastedInstalledDetail() override { return _installed; }
    ReactiveRef<Car::InstalledDetail>& CastedTargetDetail() override { return _target; }
    ReactiveRef<Car::InstalledDetailWithScrews>& CastedInstalledDetailWithScrews() override { return _withScrews; }
    ReactiveRef<Car::DetachedDetailView>& CastedDetachedDetail() override { return _detached; }
    ReactiveRef<IInteractiveObject>& CastedInteractiveObject() override { return _interactive; }
    ReactiveRef<NPC::NPCView>& CastedNPC() override { return _person; }
    ReactiveProperty<float>& DistanceToCastedObject() override { return _distance; }

private:
    ReactiveRef<Car::InstalledDetail> _installed;
    ReactiveRef<Car::InstalledDetail> _target;
    ReactiveRef<Car::InstalledDetailWithScrews> _withScrews;
    ReactiveRef<Car::DetachedDetailView> _detached;
    ReactiveRef<IInteractiveObject> _interactive;
    ReactiveRef<NPC::NPCView> _person;
    ReactiveProperty<float> _distance;
};

}  // namespace Tavrin::Characters
