/*
 * Raises engine torque, handling, brakes and top speed by level and writes the results to the
 * vehicle. Zelk_VehicleUpgrade_Item does the arithmetic in UpdateStats() and Restore(), while each
 * kind of item says how its own value is found, read and written. CheckTarget() has to pass before
 * a read or write, because those methods use the vehicle's parts without testing them again. The
 * manager finds or creates the four items, hands them the loadout's levels, and saves after each
 * one-step upgrade.
 */
#include "vehicle_control/customization/Zelk_VehicleUpgrade_Upgrades.h"

#include "vehicle/aids/Zelk_Stability.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/drivetrain/Zelk_Axle.h"
#include "vehicle/drivetrain/Zelk_Axles.h"
#include "vehicle/drivetrain/Zelk_Engine.h"

using namespace engine;

// A missing target is logged and switches the component off, so callers must stop when this
// returns false.
bool Zelk_VehicleUpgrade_Item::CheckTarget() {
    if (HasTarget())
        return true;
    Log::Error(MissingText());
    SetEnabled(false);
    return false;
}

void Zelk_VehicleUpgrade_Item::UpdateStats() {
    if (!CheckTarget())
        return;
    // A reference to the item's stored base, so a value read from the vehicle stays there for
    // later calls. Zero or less means it has not been read yet.
    float& base = *BaseValue();
    if (base <= 0 && !ReadFromVehicle(base))
        return;
    // The cast comes before the division; whole-number division would give 0 for every level below
    // the maximum.
    const float share = Clamp01(float(_level) / MaximumLevel);
    // Moves from the base towards base times efficiency. With a base of 400, an efficiency of 1.5
    // and half the levels, this gives 400 + (600 - 400) * 0.5 = 500. Starting from the base and
    // not the vehicle's current value keeps repeated calls from adding up.
    WriteToVehicle(base + (base * Efficiency() - base) * share, false);
}

void Zelk_VehicleUpgrade_Item::Restore() {
    // Reset before the target check, so the level returns to 0 even when there is no part to
    // restore.
    _level = 0;
    if (!CheckTarget())
        return;
    float& base = *BaseValue();
    if (base <= 0 && !ReadFromVehicle(base))
        return;
    // The flag tells a writer that this is a restore; the four writers below treat both cases
    // alike and ignore it.
    WriteToVehicle(base, true);
}

// The engine's torque.

bool Zelk_VehicleUpgrade_Engine::HasTarget() {
    return CarController() && Car().Engine();
}

const char* Zelk_VehicleUpgrade_Engine::MissingText() const {
    return "Engine couldn't found in the vehicle. Zelk_VehicleUpgrade_Engine needs it to upgrade the engine level";
}

bool Zelk_VehicleUpgrade_Engine::ReadFromVehicle(float& value) {
    value = Car().Engine()->maximumTorqueAsNM;
    return true;
}

void Zelk_VehicleUpgrade_Engine::WriteToVehicle(float value, bool) {
    Car().Engine()->maximumTorqueAsNM = value;
}

// The traction help, which the steering help follows.

bool Zelk_VehicleUpgrade_Handling::HasTarget() {
    return CarController() && Car().Stability();
}

const char* Zelk_VehicleUpgrade_Handling::MissingText() const {
    return "Stability component couldn't found in the vehicle. Zelk_VehicleUpgrade_Handling needs it to upgrade "
           "handling.";
}

bool Zelk_VehicleUpgrade_Handling::ReadFromVehicle(float& value) {
    value = Car().Stability()->tractionHelperStrength;
    return true;
}

void Zelk_VehicleUpgrade_Handling::WriteToVehicle(float value, bool) {
    Zelk_Stability& stability = *Car().Stability();
    stability.tractionHelperStrength = value;
    // The steering help has no base of its own, so it takes the traction value on upgrades and on
    // restore alike.
    stability.steerHelperStrength = stability.tractionHelperStrength;
}

// The brake torque of every axle, taken from the front one.

bool Zelk_VehicleUpgrade_Brake::HasTarget() {
    Zelk_Axles* axles = CarController() ? Car().AxleManager() : nullptr;
    // An empty axle list counts as no target, which lets ReadFromVehicle() take the first entry
    // without checking the size.
    return axles && !axles->Axles().empty();
}

const char* Zelk_VehicleUpgrade_Brake::MissingText() const {
    return "Axles couldn't found in your vehicle. Zelk_VehicleUpgrade_Brake needs it to upgrade the brake level.";
}

bool Zelk_VehicleUpgrade_Brake::ReadFromVehicle(float& value) {
    // Falls back to the first axle in the list when no front axle is set. If that entry is empty
    // too, false stops the caller before anything is written.
    Zelk_Axle* front = Car().FrontAxle();
    if (!front)
        front = Car().AxleManager()->Axles().front();
    if (!front)
        return false;
    value = front->maxBrakeTorque;
    return true;
}

/// Restoring puts the torque back on every axle too, so that none keeps an upgraded brake.
void Zelk_VehicleUpgrade_Brake::WriteToVehicle(float value, bool) {
    for (const Ref<Zelk_Axle>& axle : Car().AxleManager()->Axles()) {
        if (axle)
            axle->maxBrakeTorque = value;
    }
}

// The top speed, after which the engine works out its final drive again.

bool Zelk_VehicleUpgrade_Speed::HasTarget() {
    return CarController() && Car().Engine();
}

const char* Zelk_VehicleUpgrade_Speed::MissingText() const {
    return "Engine couldn't found in the vehicle. Zelk_VehicleUpgrade_Speed needs it to upgrade the speed level";
}

bool Zelk_VehicleUpgrade_Speed::ReadFromVehicle(float& value) {
    value = Car().Engine()->maximumSpeed;
    return true;
}

void Zelk_VehicleUpgrade_Speed::WriteToVehicle(float value, bool) {
    Zelk_Engine& engine = *Car().Engine();
    engine.maximumSpeed = value;
    // Has to follow the assignment, so that the engine works with the new top speed.
    engine.UpdateMaximumSpeed();
}

// The manager.

template <class Item>
Item& Zelk_VehicleUpgrade_UpgradeManager::Ensure(Ref<Item>& slot, const char* name) {
    if (!slot)
        slot = Owner().GetInChildren<Item>(Inactive::Include);
    if (!slot)
        slot = Owner().AddChild(name).Add<Item>();
    return *slot;
}

Zelk_VehicleUpgrade_Engine& Zelk_VehicleUpgrade_UpgradeManager::Engine() {
    return Ensure(engine, "Engine");
}
Zelk_VehicleUpgrade_Brake& Zelk_VehicleUpgrade_UpgradeManager::Brake() {
    return Ensure(brake, "Brake");
}
Zelk_VehicleUpgrade_Handling& Zelk_VehicleUpgrade_UpgradeManager::Handling() {
    return Ensure(handling, "Handling");
}
Zelk_VehicleUpgrade_Speed& Zelk_VehicleUpgrade_UpgradeManager::Speed() {
    return Ensure(speed, "Speed");
}

// Reading a level goes through Ensure(), so even this call can add the item to the vehicle.
int Zelk_VehicleUpgrade_UpgradeManager::EngineLevel() {
    return Engine().Level();
}
int Zelk_VehicleUpgrade_UpgradeManager::HandlingLevel() {
    return Handling().Level();
}
int Zelk_VehicleUpgrade_UpgradeManager::BrakeLevel() {
    return Brake().Level();
}
int Zelk_VehicleUpgrade_UpgradeManager::SpeedLevel() {
    return Speed().Level();
}

void Zelk_VehicleUpgrade_UpgradeManager::Initialize() {
    const Zelk_CustomizationLoadout* loadout = Loadout();
    if (!loadout)
        return;
    // Building the array creates any missing item, so all four exist before the first one is
    // initialised.
    const std::pair<Zelk_VehicleUpgrade_Item*, int> items[] = {{&Engine(), loadout->engineLevel},
                                                               {&Brake(), loadout->brakeLevel},
                                                               {&Handling(), loadout->handlingLevel},
                                                               {&Speed(), loadout->speedLevel}};
    for (const auto& [item, level] : items) {
        // Set before Initialize(), so the item already has the loadout's level when it starts.
        item->SetLevel(level);
        item->Initialize();
    }
}

// Puts each item back to level 0 and its base value, without a call to RecordAndSave() here.
void Zelk_VehicleUpgrade_UpgradeManager::Restore() {
    Engine().Restore();
    Brake().Restore();
    Handling().Restore();
    Speed().Restore();
}

void Zelk_VehicleUpgrade_UpgradeManager::Upgrade(Zelk_VehicleUpgrade_Item& item) {
    // An item already at the top level returns early, so nothing is written or saved.
    if (item.Level() >= Zelk_VehicleUpgrade_Item::MaximumLevel)
        return;
    item.SetLevel(item.Level() + 1);
    // The vehicle is changed first and the save comes last, once the new level is in place.
    item.UpdateStats();
    RecordAndSave();
}

// Takes the level to set, not a step to add, and leaves out RecordAndSave().
void Zelk_VehicleUpgrade_UpgradeManager::UpgradeWithoutSave(Zelk_VehicleUpgrade_Item& item, int level) {
    if (level >= Zelk_VehicleUpgrade_Item::MaximumLevel)
        return;
    item.SetLevel(level);
    item.UpdateStats();
}

void Zelk_VehicleUpgrade_UpgradeManager::UpgradeEngine() {
    Upgrade(Engine());
}
void Zelk_VehicleUpgrade_UpgradeManager::UpgradeHandling() {
    Upgrade(Handling());
}
void Zelk_VehicleUpgrade_UpgradeManager::UpgradeBrake() {
    Upgrade(Brake());
}
void Zelk_VehicleUpgrade_UpgradeManager::UpgradeSpeed() {
    Upgrade(Speed());
}
void Zelk_VehicleUpgrade_UpgradeManager::UpgradeEngineWithoutSave(int level) {
    UpgradeWithoutSave(Engine(), level);
}
void Zelk_VehicleUpgrade_UpgradeManager::UpgradeHandlingWithoutSave(int level) {
    UpgradeWithoutSave(Handling(), level);
}
void Zelk_VehicleUpgrade_UpgradeManager::UpgradeBrakeWithoutSave(int level) {
    UpgradeWithoutSave(Brake(), level);
}
void Zelk_VehicleUpgrade_UpgradeManager::UpgradeSpeedWithoutSave(int level) {
    UpgradeWithoutSave(Speed(), level);
}
