/*
 * Ties a part to its car controller. The inline CarController() falls back on a search of the
 * parents, which ends in Register; that stores the controller and lets the part take its slot, and
 * a refused slot disables it.
 */
#include "vehicle/core/Zelk_Component.h"

#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_RuntimeSettings.h"

using namespace engine;

void Zelk_Component::Initialize(Zelk_CarController* connectedCarController) {
    // With a null argument, CarController() searches and registers by itself, and Register then
    // runs once more, so TakeSlot must bear being repeated.
    _carController = connectedCarController;
    Register(CarController(), this);
}

void Zelk_Component::Register(Zelk_CarController* carController, Zelk_Component* component) {
    if (!carController) {
        const std::string described = component ? Format("{0} ({1})", component->Name(), component->ClassName()) : "";
        Log::Error("This component named " + described +
                   " is missing Zelk_CarController on parent. Be sure this component is a child object of the "
                   "Zelk_CarController!");
        SetEnabled(false);
        return;
    }
    // Stored before TakeSlot, so that an override can call CarController() without starting
    // another search and registration.
    _carController = carController;
    if (component && !component->TakeSlot(*carController))
        SetEnabled(false);
}

Zelk_CarController* Zelk_Component::FindCarController() {
    if (Zelk_CarController* found = Owner().GetInParents<Zelk_CarController>(Inactive::Include))
        Register(found, this);
    return _carController;
}

void Zelk_Component::SetCarController(Zelk_CarController* carController) {
    _carController = carController;
}

Zelk_ChangableWheels* Zelk_Component::ZelkChangableWheels() const {
    return Zelk_RuntimeSettings::ZelkChangableWheelsInstance();
}

void Zelk_Component::OnCreate() {
    // This call also registers a part that can do without a vehicle, so it comes before
    // NeedsVehicle().
    if (CarController() || !NeedsVehicle())
        return;
    Log::Error("Couldn't find Zelk_CarController in parent, this component named " + Name() + " is disabled!");
    SetEnabled(false);
}

bool Zelk_Addon::TakeSlot(Zelk_CarController& car) {
    Zelk_OtherAddons* addons = car.OtherAddonsManager();
    if (addons)
        TakeAddonSlot(*addons);
    return addons != nullptr;
}
