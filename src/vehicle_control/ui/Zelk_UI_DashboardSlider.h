#pragma once

#include "engine/ui/Slider.h"
#include "vehicle/core/Zelk_GenericComponent.h"

/// The lever of a DNRP gearbox: a slider from 0 to 3.
class Zelk_UI_DashboardSlider : public Zelk_UIComponent {
public:
    engine::Ref<engine::ui::Slider> slider;  ///< by default its object's own
    FIELDS(Zelk_UI_DashboardSlider, slider)

    void OnValueChanged();

private:
    void OnCreate() override;
    void OnFrame() override;

    int sliderValue = 0;
    int sliderValueOld = 0;
};
