/*
 * Keeps what the on-foot player is doing as reactive values: four flags and the detail in the
 * hands. The getters return mutable references to the fields of PlayerData, so a holder of the
 * read-only interface reads and sets the same state as everyone else. Those references last only
 * as long as the PlayerData object.
 */
#pragma once

#include "engine/core/Ref.h"
#include "foundation/infrastructure/ReactiveProperty.h"

namespace Tavrin::Car {
class DetachedDetailView;
}

namespace Tavrin::Characters {

template <class T>
using ReactiveRef = ReactiveProperty<engine::Ref<T>>;

/// What the on-foot player is doing. The values cannot be replaced, but they can be set.
class IPlayerDataReadOnly {
public:
    virtual ~IPlayerDataReadOnly() = default;

    virtual ReactiveProperty<bool>& IsSeating() = 0;
    /// The player stands by the open driver's door.
    virtual ReactiveProperty<bool>& IsReadyToEnterCar() = 0;
    virtual ReactiveProperty<bool>& InCar() = 0;
    virtual ReactiveProperty<bool>& Screwing() = 0;
    // Null while the hands are empty. Hands::Take fills it, and the drop and install commands set
    // it back to null.
    virtual ReactiveRef<Car::DetachedDetailView>& HoldedDetail() = 0;
};

class PlayerData : public engine::Tracked, public IPlayerDataReadOnly {
public:
    ReactiveProperty<bool>& IsSeating() override { return _isSeating; }
    ReactiveProperty<bool>& IsReadyToEnterCar() override { return _isReadyToEnterCar; }
    ReactiveProperty<bool>& InCar() override { return _inCar; }
    ReactiveProperty<bool>& Screwing() override { return _screwing; }
    ReactiveRef<Car::DetachedDetailView>& HoldedDetail() override { return _holdedDetail; }

private:
    ReactiveProperty<bool> _isSeating;
    ReactiveProperty<bool> _isReadyToEnterCar;
    ReactiveProperty<bool> _inCar;
    ReactiveProperty<bool> _screwing;
    ReactiveRef<Car::DetachedDetailView> _holdedDetail;
};

}  // namespace Tavrin::Characters
