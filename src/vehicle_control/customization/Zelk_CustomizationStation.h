#pragma once

#include "engine/physics/Listeners.h"
#include "vehicle/core/Zelk_GenericComponent.h"

/// A place that opens the customization panel of the vehicle screen when a customizable vehicle drives in.
class Zelk_CustomizationStation : public Zelk_GenericComponent, public engine::TriggerListener {
public:
    FIELDS(Zelk_CustomizationStation)

private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Takes a customizable vehicle that enters into the customization show, and arms again once it is 30 m away.
class Zelk_CustomizationTrigger : public Zelk_GenericComponent, public engine::TriggerListener {
public:
    static constexpr float RearmDistance = 30;

    engine::Ref<engine::Object> trigger;  ///< the object that is hidden while a vehicle is being customized
    engine::Ref<Zelk_CarController> vehicle;
    FIELDS(Zelk_CustomizationTrigger, trigger, vehicle)

private:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnFrame() override;
};

/// Shows a vehicle off for customizing: places it, swaps the vehicle camera for the showroom camera and shows the
/// customization canvas.
class Zelk_CustomizationDemo : public Zelk_GenericComponent {
public:
    engine::Ref<Zelk_CarController> vehicle;
    engine::Ref<engine::Object> showroomCamera;
    engine::Ref<engine::Object> ZelkCamera;
    engine::Ref<engine::Object> modificationCanvas;
    engine::Ref<engine::Object> location;
    FIELDS(Zelk_CustomizationDemo, vehicle, showroomCamera, ZelkCamera, modificationCanvas, location)

    /// Found in the scene on first use.
    static Zelk_CustomizationDemo* Instance();

    void EnableCustomization(Zelk_CarController& newVehicle);
    void DisableCustomization();

private:
    static inline engine::Ref<Zelk_CustomizationDemo> _instance;
};
