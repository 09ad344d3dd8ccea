#pragma once

#include "vehicle_control/customization/Zelk_Customizer.h"

/// One performance figure, raised in five steps from the vehicle's own value (taken the first time it runs) up to that
/// value times `efficiency`.
class Zelk_VehicleUpgrade_Item : public Zelk_Component {
public:
    static constexpr int MaximumLevel = 5;

    /// Levels above 5 are refused.
    int Level() const { return _level; }
    void SetLevel(int level) {
        if (level <= MaximumLevel)
            _level = level;
    }

    /// Apply the level. Initialize and UpdateStats are the same.
    void Initialize() { UpdateStats(); }
    using Zelk_Component::Initialize;
    void UpdateStats();
    /// Level 0, and the vehicle's own value back.
    void Restore();

protected:
    /// The value that the level scales, or none when the vehicle lacks the part it drives.
    virtual float* BaseValue() = 0;
    virtual float Efficiency() const = 0;
    /// Takes the vehicle's own figure; false, after the item's error, when the vehicle lacks the part.
    virtual bool ReadFromVehicle(float& value) = 0;
    virtual void WriteToVehicle(float value, bool restoring) = 0;
    virtual bool HasTarget() = 0;
    virtual const char* MissingText() const = 0;

    bool CheckTarget();

    int _level = 0;
};

class Zelk_VehicleUpgrade_Engine : public Zelk_VehicleUpgrade_Item {
public:
    float defEngine = -1;  ///< N m; 0 or less: not taken yet
    float efficiency = 1.15f;
    FIELDS(Zelk_VehicleUpgrade_Engine, _level, defEngine, efficiency)

    int EngineLevel() const { return Level(); }
    void SetEngineLevel(int level) { SetLevel(level); }

private:
    float* BaseValue() override { return &defEngine; }
    float Efficiency() const override { return efficiency; }
    bool ReadFromVehicle(float& value) override;
    void WriteToVehicle(float value, bool restoring) override;
    bool HasTarget() override;
    const char* MissingText() const override;
    void OnFrame() override { CheckTarget(); }
};

class Zelk_VehicleUpgrade_Handling : public Zelk_VehicleUpgrade_Item {
public:
    float defHandling = -1;
    float efficiency = 1.2f;
    FIELDS(Zelk_VehicleUpgrade_Handling, _level, defHandling, efficiency)

    int HandlingLevel() const { return Level(); }
    void SetHandlingLevel(int level) { SetLevel(level); }

private:
    float* BaseValue() override { return &defHandling; }
    float Efficiency() const override { return efficiency; }
    bool ReadFromVehicle(float& value) override;
    void WriteToVehicle(float value, bool restoring) override;
    bool HasTarget() override;
    const char* MissingText() const override;
    void OnFrame() override { CheckTarget(); }
};

class Zelk_VehicleUpgrade_Brake : public Zelk_VehicleUpgrade_Item {
public:
    float defBrake = -1;  ///< N m, of the front axle
    float efficiency = 1.2f;
    FIELDS(Zelk_VehicleUpgrade_Brake, _level, defBrake, efficiency)

    int BrakeLevel() const { return Level(); }
    void SetBrakeLevel(int level) { SetLevel(level); }

private:
    float* BaseValue() override { return &defBrake; }
    float Efficiency() const override { return efficiency; }
    bool ReadFromVehicle(float& value) override;
    void WriteToVehicle(float value, bool restoring) override;
    bool HasTarget() override;
    const char* MissingText() const override;
};

class Zelk_VehicleUpgrade_Speed : public Zelk_VehicleUpgrade_Item, public IZelk_SpeedUpgrade {
public:
    float defMaxSpeed = -1;  ///< km/h
    float efficiency = 1.1f;
    FIELDS(Zelk_VehicleUpgrade_Speed, _level, defMaxSpeed, efficiency)

    int SpeedLevel() const { return Level(); }
    void SetSpeedLevel(int level) { SetLevel(level); }
    void OfferBaseSpeed(float maximumSpeed) override {
        if (defMaxSpeed <= 0)
            defMaxSpeed = maximumSpeed;
    }

private:
    float* BaseValue() override { return &defMaxSpeed; }
    float Efficiency() const override { return efficiency; }
    bool ReadFromVehicle(float& value) override;
    void WriteToVehicle(float value, bool restoring) override;
    bool HasTarget() override;
    const char* MissingText() const override;
};

/// Engine torque, handling help, brake torque and top speed, each in five steps kept in the loadout.
class Zelk_VehicleUpgrade_UpgradeManager : public Zelk_UpgradeComponent {
public:
    engine::Ref<Zelk_VehicleUpgrade_Engine> engine;
    engine::Ref<Zelk_VehicleUpgrade_Brake> brake;
    engine::Ref<Zelk_VehicleUpgrade_Handling> handling;
    engine::Ref<Zelk_VehicleUpgrade_Speed> speed;
    FIELDS(Zelk_VehicleUpgrade_UpgradeManager, engine, brake, handling, speed)

    // Never none: a missing item is made on a child of its name.
    Zelk_VehicleUpgrade_Engine& Engine();
    Zelk_VehicleUpgrade_Brake& Brake();
    Zelk_VehicleUpgrade_Handling& Handling();
    Zelk_VehicleUpgrade_Speed& Speed();

    int EngineLevel();
    int HandlingLevel();
    int BrakeLevel();
    int SpeedLevel();

    using Zelk_UpgradeComponent::Initialize;
    void Initialize() override;
    void Restore() override;

    void UpgradeEngine();
    void UpgradeHandling();
    void UpgradeBrake();
    void UpgradeSpeed();
    void UpgradeEngineWithoutSave(int level);
    void UpgradeHandlingWithoutSave(int level);
    void UpgradeBrakeWithoutSave(int level);
    void UpgradeSpeedWithoutSave(int level);

private:
    template <class Item>
    Item& Ensure(engine::Ref<Item>& slot, const char* name);
    void Upgrade(Zelk_VehicleUpgrade_Item& item);
    static void UpgradeWithoutSave(Zelk_VehicleUpgrade_Item& item, int level);
};
