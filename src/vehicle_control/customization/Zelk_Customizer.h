#pragma once

#include "vehicle/core/Zelk_Component.h"
#include "vehicle/core/Zelk_ControlInterfaces.h"
#include "vehicle_control/customization/Zelk_CustomizationLoadout.h"

class Zelk_VehicleUpgrade_PaintManager;
class Zelk_VehicleUpgrade_WheelManager;
class Zelk_VehicleUpgrade_UpgradeManager;
class Zelk_VehicleUpgrade_SpoilerManager;
class Zelk_VehicleUpgrade_SirenManager;
class Zelk_VehicleUpgrade_CustomizationManager;
class Zelk_VehicleUpgrade_DecalManager;
class Zelk_VehicleUpgrade_NeonManager;

/// Owns a vehicle's loadout: keeps it in the preferences under `saveFileName` and applies it through the managers
/// below it.
class Zelk_Customizer : public Zelk_Component {
public:
    enum class InitializeMethod { Awake, OnEnable, Start, DelayedWithFixedUpdate };

    std::string saveFileName;
    bool autoInitialize = true;  ///< kept for the scenes; the loadout is applied by `initializeMethod`
    bool autoLoadLoadout = true;
    bool autoSave = true;
    InitializeMethod initializeMethod = InitializeMethod::Start;
    FIELDS(Zelk_Customizer, saveFileName, autoInitialize, autoLoadLoadout, autoSave, initializeMethod)

    /// None after an empty stored value; GetLoadout makes a default one then.
    std::shared_ptr<Zelk_CustomizationLoadout> loadout = std::make_shared<Zelk_CustomizationLoadout>();

    Zelk_VehicleUpgrade_PaintManager* PaintManager();
    Zelk_VehicleUpgrade_WheelManager* WheelManager();
    Zelk_VehicleUpgrade_UpgradeManager* UpgradeManager();
    Zelk_VehicleUpgrade_SpoilerManager* SpoilerManager();
    Zelk_VehicleUpgrade_SirenManager* SirenManager();
    Zelk_VehicleUpgrade_CustomizationManager* CustomizationManager();
    Zelk_VehicleUpgrade_DecalManager* DecalManager();
    Zelk_VehicleUpgrade_NeonManager* NeonManager();

    Zelk_CustomizationLoadout& GetLoadout();
    /// Reads the stored loadout, without applying it. Text that is not a loadout is logged and leaves it as it was.
    void Load();
    /// Into the preferences, which are not flushed here.
    void Save();
    /// Applies the loadout through every manager.
    void Initialize();
    using Zelk_Component::Initialize;
    /// Forgets the stored loadout and gives the vehicle its own look and figures back.
    void Delete();
    void HideAll();
    void ShowAll();

private:
    template <class Manager>
    Manager* Find(engine::Ref<Manager>& cache);

    bool TakeSlot(Zelk_CarController& car) override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    engine::Routine InitializeAfterPhysicsStep();

    engine::Ref<Zelk_VehicleUpgrade_PaintManager> _paintManager;
    engine::Ref<Zelk_VehicleUpgrade_WheelManager> _wheelManager;
    engine::Ref<Zelk_VehicleUpgrade_UpgradeManager> _upgradeManager;
    engine::Ref<Zelk_VehicleUpgrade_SpoilerManager> _spoilerManager;
    engine::Ref<Zelk_VehicleUpgrade_SirenManager> _sirenManager;
    engine::Ref<Zelk_VehicleUpgrade_CustomizationManager> _customizationManager;
    engine::Ref<Zelk_VehicleUpgrade_DecalManager> _decalManager;
    engine::Ref<Zelk_VehicleUpgrade_NeonManager> _neonManager;
};

/// The base of the upgrade and customization managers below a customizer. Each applies its share of the loadout,
/// changes the vehicle when asked, and reports back into the loadout.
class Zelk_UpgradeComponent : public Zelk_Component, public IZelk_UpgradeComponent {
public:
    void Initialize(Zelk_CarController* connectedCarController) override {
        Zelk_Component::Initialize(connectedCarController);
    }
    /// Applies this manager's share of the loadout.
    virtual void Initialize() = 0;
    /// Gives the vehicle its own state back.
    virtual void Restore() = 0;

    /// None, after logging, on a vehicle without a customizer.
    Zelk_CustomizationLoadout* Loadout();
    void Save();
    void Load();
    void Refresh(Zelk_UpgradeComponent* component);
    /// Refresh, then Save when the customizer saves by itself.
    void RecordAndSave();

protected:
    Zelk_Customizer* Customizer();
};
