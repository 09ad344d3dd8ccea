/*
 * Keeps the list of lamps and the switch state that they poll. Lamps enter through RegisterLight,
 * and OnFrame derives the brake and reverse switches from the car and advances the blink timer
 * that all indicators share, which keeps them in step.
 */
#include "vehicle/effects/Zelk_Lights.h"

#include "vehicle/core/Zelk_CarController.h"

#include <algorithm>

using namespace engine;
using enum Zelk_Light::LightType;

bool Zelk_Lights::TakeSlot(Zelk_CarController& car) {
    car.SetLights(this);
    return true;
}

void Zelk_Lights::RegisterLight(Zelk_Light& newLight) {
    // A lamp may already be listed, so only the list is guarded against duplicates; the flags
    // below are raised either way.
    if (std::ranges::count(lights, &newLight, &Ref<Zelk_Light>::Get) == 0)
        lights.push_back(newLight);
    highBeamLightFound |= newLight.lightType == Headlight_HighBeam;
    tailLightFound |= newLight.lightType == Taillight;
}

void Zelk_Lights::GetAllLights() {
    lights = ToRefs(Owner().GetAllInChildren<Zelk_Light>(Inactive::Include));
}

std::vector<Zelk_Light*> Zelk_Lights::OfTypes(std::initializer_list<Zelk_Light::LightType> types) const {
    std::vector<Zelk_Light*> found;
    for (Zelk_Light* light : lights)
        if (light && std::ranges::count(types, light->lightType) > 0)
            found.push_back(light);
    return found;
}

std::vector<Zelk_Light*> Zelk_Lights::Headlights() const {
    return OfTypes({Headlight_LowBeam, Headlight_HighBeam});
}
std::vector<Zelk_Light*> Zelk_Lights::Brakelights() const {
    return OfTypes({Brakelight, Taillight});
}
std::vector<Zelk_Light*> Zelk_Lights::Reverselights() const {
    return OfTypes({Reverselight});
}
std::vector<Zelk_Light*> Zelk_Lights::Indicatorlights() const {
    return OfTypes({IndicatorLeftLight, IndicatorRightLight});
}

void Zelk_Lights::OnFrame() {
    // Drops lamps that no longer exist.
    std::erase_if(lights, [](const Ref<Zelk_Light>& light) { return !light; });
    brakeLights = Car().brakeInput_V >= 0.1f;
    reverseLights = Car().reversingNow;

    indicatorTimer += Time::Delta();
    // Holding the timer at 0 while no indicator is on makes the next blink start with its lit
    // half. Reaching 1 restarts the cycle at 0 and drops the excess.
    if (indicatorTimer >= 1 || !(indicatorsLeft || indicatorsRight || indicatorsAll))
        indicatorTimer = 0;
}
