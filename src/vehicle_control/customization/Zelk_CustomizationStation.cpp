/*
 * Starts customization when a vehicle with a customizer drives in. The station just opens a panel,
 * while the trigger hands the vehicle to Zelk_CustomizationDemo, which swaps the cameras, places
 * the vehicle and takes its control away until DisableCustomization.
 */
#include "vehicle_control/customization/Zelk_CustomizationStation.h"

#include "engine/physics/Colliders.h"
#include "engine/scene/Scene.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle_control/ui/Zelk_UIManager.h"

using namespace engine;

namespace {

// Trigger colliders are ignored, so only solid parts of a vehicle count. The collider may sit on a
// child object, hence the search through its parents.
Zelk_CarController* CustomizableVehicle(Collider& other) {
    auto* car = other.IsTrigger() ? nullptr : other.Owner().GetInParents<Zelk_CarController>();
    return car && car->Customizer() ? car : nullptr;
}

void SetShown(Object* object, bool shown) {
    if (object)
        object->SetActive(shown);
}

}  // namespace

void Zelk_CustomizationStation::OnTriggerEnter(Collider& other) {
    if (!CustomizableVehicle(other))
        return;
    Zelk_UIManager* manager = Zelk_UIManager::Instance();
    if (!manager) {
        Log::Error("Zelk_UIManager couldn't be found in the scene.");
        return;
    }
    SetShown(manager->customization, true);
}

void Zelk_CustomizationTrigger::OnTriggerEnter(Collider& other) {
    Zelk_CarController* car = CustomizableVehicle(other);
    if (!car)
        return;
    Zelk_CustomizationDemo* demo = Zelk_CustomizationDemo::Instance();
    if (!demo) {
        Log::Error("Zelk_CustomizationDemo couldn't be found in the scene.");
        return;
    }
    demo->EnableCustomization(*car);
    SetShown(trigger, false);
    // Remembered only after the demo has taken the vehicle; OnFrame measures the distance from it.
    vehicle = car;
}

void Zelk_CustomizationTrigger::OnFrame() {
    if (!vehicle || !trigger || trigger->ActiveSelf())
        return;
    // At 29 m the trigger object stays hidden. At 30 m it comes back, and clearing the vehicle
    // ends this check until the next entry.
    if (Distance(vehicle->Owner().Position(), Owner().Position()) >= RearmDistance) {
        trigger->SetActive(true);
        vehicle = nullptr;
    }
}

Zelk_CustomizationDemo* Zelk_CustomizationDemo::Instance() {
    // A failed search isn't remembered, so the next call looks again.
    if (!_instance)
        _instance = Scene::Find<Zelk_CustomizationDemo>();
    return _instance;
}

void Zelk_CustomizationDemo::EnableCustomization(Zelk_CarController& newVehicle) {
    vehicle = newVehicle;
    SetShown(ZelkCamera, false);
    SetShown(showroomCamera, true);
    SetShown(modificationCanvas, true);
    if (location)
        Zelk::Transport(&newVehicle, location->Position(), location->Rotation());
    Zelk::SetControl(newVehicle, false);
}

// Leaves the vehicle where the show put it; only the cameras, the canvas and control change back.
void Zelk_CustomizationDemo::DisableCustomization() {
    SetShown(ZelkCamera, true);
    SetShown(showroomCamera, false);
    SetShown(modificationCanvas, false);
    if (vehicle)
        Zelk::SetControl(*vehicle, true);
}
