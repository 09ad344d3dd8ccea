/*
 * Follows the vehicle found among the parents and shows its damage on a slider found among the
 * children. Both are looked up again while they are unset.
 */
#include "driving_modes/ui/Pelto_HealthBar.h"

#include "driving_modes/missions/APelto_Vehicle.h"
#include "engine/ui/Slider.h"

using namespace engine;

APelto_Vehicle* Pelto_HealthBar::Vehicle() {
    if (!vehicle)
        vehicle = Owner().GetInParents<APelto_Vehicle>(Inactive::Include);
    return vehicle;
}

ui::Slider* Pelto_HealthBar::DamageSlider() {
    if (!damageSlider)
        damageSlider = Owner().GetInChildren<ui::Slider>(Inactive::Include);
    return damageSlider;
}

void Pelto_HealthBar::OnFrame() {
    ui::Slider* slider = DamageSlider();
    if (!slider)
        return;
    if (!Vehicle()) {
        // Only a slider that is still active is emptied and hidden, so this happens once.
        if (slider->Owner().ActiveSelf()) {
            slider->SetValueSilently(0);
            slider->Owner().SetActive(false);
        }
        return;
    }
    slider->Owner().SetActive(true);
    // Damage 30 fills 0.7 of the bar.
    slider->SetValueSilently(1 - Clamp(vehicle->damage / 100, 0, 1));
    const Object& car = vehicle->Owner();
    // The offset is added along the world's axes, so the bar stays above a car that rolls over.
    Owner().SetPose(car.Position() + positionOffset, car.Rotation());
    // This follows SetPose, which would otherwise overwrite the rotation.
    FaceMainCamera(&Owner());
}
