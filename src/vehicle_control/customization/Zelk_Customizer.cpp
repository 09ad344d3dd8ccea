/*
 * Carries a vehicle's loadout between the stored preferences and the upgrade managers among its
 * children. On creation it can load the stored JSON, and it initializes the managers at the moment
 * initializeMethod selects. In the other direction, a manager's RecordAndSave copies its state
 * into the loadout and, with autoSave on, stores it. Managers reach the customizer through the car
 * controller, so they depend on TakeSlot having registered it there.
 */
#include "vehicle_control/customization/Zelk_Customizer.h"

#include "engine/storage/Json.h"
#include "engine/storage/Preferences.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle_control/customization/Zelk_VehicleUpgrade_Appearance.h"
#include "vehicle_control/customization/Zelk_VehicleUpgrade_CustomizationManager.h"
#include "vehicle_control/customization/Zelk_VehicleUpgrade_Upgrades.h"

using namespace engine;

// Inactive children are searched too, so a manager that is switched off is still found. A missing
// manager gives null and is searched for again on each call.
template <class Manager>
Manager* Zelk_Customizer::Find(Ref<Manager>& cache) {
    if (!cache)
        cache = Owner().GetInChildren<Manager>(Inactive::Include);
    return cache;
}

Zelk_VehicleUpgrade_PaintManager* Zelk_Customizer::PaintManager() {
    return Find(_paintManager);
}
Zelk_VehicleUpgrade_WheelManager* Zelk_Customizer::WheelManager() {
    return Find(_wheelManager);
}
Zelk_VehicleUpgrade_UpgradeManager* Zelk_Customizer::UpgradeManager() {
    return Find(_upgradeManager);
}
Zelk_VehicleUpgrade_SpoilerManager* Zelk_Customizer::SpoilerManager() {
    return Find(_spoilerManager);
}
Zelk_VehicleUpgrade_SirenManager* Zelk_Customizer::SirenManager() {
    return Find(_sirenManager);
}
Zelk_VehicleUpgrade_CustomizationManager* Zelk_Customizer::CustomizationManager() {
    return Find(_customizationManager);
}
Zelk_VehicleUpgrade_DecalManager* Zelk_Customizer::DecalManager() {
    return Find(_decalManager);
}
Zelk_VehicleUpgrade_NeonManager* Zelk_Customizer::NeonManager() {
    return Find(_neonManager);
}

// Makes an empty loadout on first use, so callers need no null check. Don't keep the reference
// across Load or Delete, which replace the object.
Zelk_CustomizationLoadout& Zelk_Customizer::GetLoadout() {
    if (!loadout)
        loadout = std::make_shared<Zelk_CustomizationLoadout>();
    return *loadout;
}

// Changes the data only; the managers aren't told until Initialize runs. With nothing stored, the
// current loadout stays.
void Zelk_Customizer::Load() {
    if (!Preferences::Has(saveFileName))
        return;
    try {
        std::optional<Zelk_CustomizationLoadout> stored =
            FromJson<Zelk_CustomizationLoadout>(Preferences::GetString(saveFileName));
        // An empty result clears the loadout, and GetLoadout then makes a new one. Unreadable JSON
        // throws before this assignment, which is why the current loadout survives it.
        loadout = stored ? std::make_shared<Zelk_CustomizationLoadout>(std::move(*stored)) : nullptr;
    } catch (const JsonError& error) {
        Log::Error("The stored loadout " + saveFileName +
                   " couldn't be read, keeping the current one: " + error.what());
    }
}

void Zelk_Customizer::Save() {
    Preferences::SetString(saveFileName, ToJson(GetLoadout()));
}

void Zelk_Customizer::Initialize() {
    // Makes sure a loadout exists before the first manager runs.
    GetLoadout();
    // A generic lambda, because the managers are of different types; it skips those the vehicle
    // doesn't have.
    const auto apply = [](auto* manager) {
        if (manager)
            manager->Initialize();
    };
    apply(PaintManager());
    apply(WheelManager());
    apply(UpgradeManager());
    apply(SpoilerManager());
    apply(SirenManager());
    apply(CustomizationManager());
    apply(DecalManager());
    apply(NeonManager());
}

void Zelk_Customizer::Delete() {
    if (Preferences::Has(saveFileName))
        Preferences::Delete(saveFileName);
    // Replaced before the managers restore themselves, so one that asks for the loadout gets the
    // empty one and not the deleted choices.
    loadout = std::make_shared<Zelk_CustomizationLoadout>();
    const auto restore = [](auto* manager) {
        if (manager)
            manager->Restore();
    };
    restore(PaintManager());
    restore(WheelManager());
    restore(UpgradeManager());
    restore(SpoilerManager());
    restore(SirenManager());
    restore(CustomizationManager());
    restore(DecalManager());
    restore(NeonManager());
}

// Covers spoilers, sirens, decals and neons only. Paint, wheels, upgrades and handling are left
// alone, and ShowAll reaches the same four.
void Zelk_Customizer::HideAll() {
    if (auto* spoilers = SpoilerManager())
        spoilers->DisableAll();
    if (auto* sirens = SirenManager())
        sirens->DisableAll();
    if (auto* decals = DecalManager())
        decals->DisableAll();
    if (auto* neons = NeonManager())
        neons->DisableAll();
}

void Zelk_Customizer::ShowAll() {
    if (auto* spoilers = SpoilerManager())
        spoilers->EnableAll();
    if (auto* sirens = SirenManager())
        sirens->EnableAll();
    if (auto* decals = DecalManager())
        decals->EnableAll();
    if (auto* neons = NeonManager())
        neons->EnableAll();
}

bool Zelk_Customizer::TakeSlot(Zelk_CarController& car) {
    // This link is what lets the managers find their customizer, and through it the loadout.
    car.SetCustomizer(this);
    return true;
}

void Zelk_Customizer::OnCreate() {
    Zelk_Component::OnCreate();
    // Loading comes first so that the managers, if initialized right below, start from the stored
    // choices.
    if (autoLoadLoadout)
        Load();
    if (initializeMethod == InitializeMethod::Awake)
        Initialize();
}

void Zelk_Customizer::OnEnable() {
    Zelk_Component::OnEnable();
    if (initializeMethod == InitializeMethod::OnEnable)
        Initialize();
}

void Zelk_Customizer::OnStart() {
    if (initializeMethod == InitializeMethod::Start)
        Initialize();
    else if (initializeMethod == InitializeMethod::DelayedWithFixedUpdate)
        StartRoutine(InitializeAfterPhysicsStep());
}

Routine Zelk_Customizer::InitializeAfterPhysicsStep() {
    // Holds initialization back until one physics step has passed.
    co_await NextPhysicsStep();
    Initialize();
}

Zelk_Customizer* Zelk_UpgradeComponent::Customizer() {
    Zelk_CarController* car = CarController();
    Zelk_Customizer* customizer = car ? car->Customizer() : nullptr;
    // The message names the car when there is one and this component otherwise, which tells a car
    // without a customizer from a component without a car.
    if (!customizer)
        Log::Error("Customizer component couldn't found on the " + (car ? car->Name() : Name()) + "!");
    return customizer;
}

Zelk_CustomizationLoadout* Zelk_UpgradeComponent::Loadout() {
    Zelk_Customizer* customizer = Customizer();
    return customizer ? &customizer->GetLoadout() : nullptr;
}

void Zelk_UpgradeComponent::Save() {
    if (Zelk_Customizer* customizer = Customizer())
        customizer->Save();
}

void Zelk_UpgradeComponent::Load() {
    if (Zelk_Customizer* customizer = Customizer())
        customizer->Load();
}

// Records the given component, which need not be this one, and changes the loadout in memory
// without storing it.
void Zelk_UpgradeComponent::Refresh(Zelk_UpgradeComponent* component) {
    if (Zelk_CustomizationLoadout* loadout = Loadout())
        loadout->UpdateLoadout(component);
}

void Zelk_UpgradeComponent::RecordAndSave() {
    // Looked up once and reused, so a missing customizer logs a single error.
    Zelk_Customizer* customizer = Customizer();
    if (!customizer)
        return;
    // Recorded before saving, because Save writes the loadout as it stands and doesn't ask the
    // managers. With autoSave off, the change waits in memory for a call to Save.
    customizer->GetLoadout().UpdateLoadout(this);
    if (customizer->autoSave)
        customizer->Save();
}
