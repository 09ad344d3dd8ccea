#pragma once

#include "engine/core/Event.h"
#include "foundation/storage/CarState.h"

#include <string>

namespace Tavrin::Car {

class CarView;
class DetachedDetailView;

/// The game's side of the one car in the workshop: putting details on, taking them off, and using it.
class ICarController {
public:
    virtual ~ICarController() = default;

    /// Raised after IsCarUse has changed.
    engine::Event<> OnUseCarChanged;

    /// The driver's door is open and nothing needed for driving is missing.
    virtual bool CarReady() const = 0;
    /// The slot that the held detail is meant for; empty when there is none.
    virtual const std::string& CurrentDetailID() const = 0;
    virtual CarView* CurrentCar() const = 0;
    virtual bool IsCarUse() const = 0;

    virtual void InitCar(CarState* constructorData, CarView& carView) = 0;
    /// Installs all that is missing, whatever its parents.
    virtual void AssembleCar() = 0;

    /// Shows where the detail that the player has just taken goes, or why it cannot go there.
    virtual void SetCurrentDetail(const std::string& detailID) = 0;
    virtual void ResetCurrentDetail() = 0;
    /// Installs the current detail. The held object only lends its engine figures.
    virtual bool TryInstallDetail(DetachedDetailView* detachedDetail) = 0;
    /// Makes the carried object the look of its installed slot.
    virtual bool TryParkInstalledOverrideVisual(DetachedDetailView* detachedDetail) = 0;
    /// Hands back the object parked in a slot; none when there is none.
    virtual DetachedDetailView* TryUnparkInstalledOverrideVisual(const std::string& detailId) = 0;
    virtual bool TryRemoveDetail(const std::string& detailID) = 0;

    virtual bool IsDoorOpeningAvailable() const = 0;
    virtual void StartUseCar() = 0;
    virtual void EndUseCar() = 0;
};

}  // namespace Tavrin::Car
