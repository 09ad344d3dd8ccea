#pragma once

#include "driving_modes/core/APelto_Component.h"

namespace engine::ui {
class Slider;
}

/// A bar above a computer-driven car with the health that it has left, facing the screen.
class Pelto_HealthBar : public APelto_Component {
public:
    engine::Vec3 positionOffset{0, 1.5f, 0};
    FIELDS(Pelto_HealthBar, positionOffset)

    APelto_Vehicle* Vehicle();
    engine::ui::Slider* DamageSlider();

private:
    void OnFrame() override;

    engine::Ref<APelto_Vehicle> vehicle;
    engine::Ref<engine::ui::Slider> damageSlider;
};
