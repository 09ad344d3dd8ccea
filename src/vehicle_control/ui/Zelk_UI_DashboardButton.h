#pragma once

#include "engine/ui/PointerEvent.h"
#include "vehicle/core/Zelk_GenericComponent.h"

/// A button that acts on the player's vehicle through the input manager, with a mark that shows while its state is on.
class Zelk_UI_DashboardButton : public Zelk_UIComponent, public engine::ui::IPressListener {
public:
    enum class ButtonType {
        StartEngine,
        StopEngine,
        ABS,
        ESP,
        TCS,
        Headlights,
        LeftIndicator,
        RightIndicator,
        Low,
        Med,
        High,
        SH,
        GearUp,
        GearDown,
        HazardLights,
        ChangeCamera,
        SteeringHelper,
        TractionHelper,
        AngularDragHelper,
        TurnHelper,
        TrailAttachDetach,
        GearToggle,
        AutomaticGear_D,
        AutomaticGear_N,
        AutomaticGear_R,
        AutomaticGear_P,
        GearToggleAutomatic,
        GearToggleDNRP,
        GearToggleManual,
        Options,
    };

    ButtonType buttonType = ButtonType::ChangeCamera;
    engine::Ref<engine::Object> imageOn;
    FIELDS(Zelk_UI_DashboardButton, buttonType, imageOn)

    void OnPointerClick(const engine::ui::PointerEvent& pointer) override;
    void CheckImage();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Zelk_SceneManager_OnVehicleChanged() { CheckImage(); }

    void Act();
    void DetachTrailer();
    /// None when the button has no state, or the vehicle lacks the part.
    std::optional<bool> IsOn(Zelk_CarController& car) const;
};
