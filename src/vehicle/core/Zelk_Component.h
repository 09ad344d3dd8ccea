#pragma once

#include "vehicle/core/Zelk_GenericComponent.h"

/// A working piece of a vehicle, which the vehicle's root introduces itself to.
class IZelk_Component {
public:
    virtual ~IZelk_Component() = default;

    virtual void Initialize(Zelk_CarController* connectedCarController) = 0;
};

/// The base of every vehicle part. A part belongs to the nearest car controller above it, takes its slot there, and
/// reaches its siblings through the other slots. An override of OnCreate, OnEnable or OnDisable calls this class's.
class Zelk_Component : public Zelk_GenericComponent, public IZelk_Component {
public:
    void Initialize(Zelk_CarController* connectedCarController) override;
    /// Puts a part into its slot. Without a controller, this part logs and is disabled.
    void Register(Zelk_CarController* carController, Zelk_Component* component);

    /// None outside a vehicle. The part registers when the controller is first found.
    Zelk_CarController* CarController() {
        Zelk_CarController* car = _carController;
        return car ? car : FindCarController();
    }
    void SetCarController(Zelk_CarController* carController);
    Zelk_ChangableWheels* ZelkChangableWheels() const;

    /// Resets the part's dynamic state. It runs whenever the part is enabled or disabled.
    virtual void Reload() {}

protected:
    /// Takes the part's place in the vehicle. False when there is none to take, which disables the part.
    virtual bool TakeSlot(Zelk_CarController& /*car*/) { return true; }
    /// Lights, trailer attachers and wheel particles also work on their own.
    virtual bool NeedsVehicle() const { return true; }
    /// The controller, for code that only runs inside a vehicle. Throws when there is none.
    Zelk_CarController& Car() {
        CarController();
        return *_carController;
    }

    void OnCreate() override;
    void OnEnable() override { CheckOnEnableDisable(); }
    void OnDisable() override { CheckOnEnableDisable(); }

private:
    void CheckOnEnableDisable() { Reload(); }
    Zelk_CarController* FindCarController();

    engine::Ref<Zelk_CarController> _carController;
};

/// A part that has its slot in the vehicle's add-on manager, and is disabled in a vehicle without one.
class Zelk_Addon : public Zelk_Component {
protected:
    /// `addons.SetNos(this);`
    virtual void TakeAddonSlot(Zelk_OtherAddons& addons) = 0;

private:
    bool TakeSlot(Zelk_CarController& car) final;
};
