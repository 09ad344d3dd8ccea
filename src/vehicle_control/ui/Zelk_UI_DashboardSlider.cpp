/*
 * Polls the slider and passes its whole-number position on as a gear when that number changes. The
 * position found on creation is taken as the starting point and is not sent.
 */
#include "vehicle_control/ui/Zelk_UI_DashboardSlider.h"

#include "vehicle_control/input/Zelk_InputManager.h"

using namespace engine;

void Zelk_UI_DashboardSlider::OnCreate() {
    if (!slider)
        slider = Owner().Require<ui::Slider>();
    sliderValue = sliderValueOld = TruncateToInt(slider->Value());
}

void Zelk_UI_DashboardSlider::OnFrame() {
    sliderValue = TruncateToInt(slider->Value());
    // The exchange stores the new number and returns the previous one. Moving from 2.1 to 2.9
    // stays at 2 and sends nothing.
    if (std::exchange(sliderValueOld, sliderValue) != sliderValue)
        OnValueChanged();
}

void Zelk_UI_DashboardSlider::OnValueChanged() {
    using Selector = Zelk_Gearbox::SemiAutomaticDNRPGear;
    if (const auto gear = static_cast<Selector>(sliderValue); gear >= Selector::D && gear <= Selector::P)
        Zelk_InputManager::Instance().AutomaticGear(gear);
}
