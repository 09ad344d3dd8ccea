/*
 * Shows on the lamps the state that the previous frame settled, then moves the timer on, chooses
 * the new state and sets the stop volume to match. The lamps therefore trail the stop volume by
 * one frame. A partner light that is red or green overrides the state chosen from this light's own
 * timer.
 */
#include "vehicle_control/traffic/Mirn_TrafficLight.h"

#include "engine/physics/Colliders.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle_control/traffic/Mirn_Settings.h"

using namespace engine;

namespace {

constexpr Color RedLit{1, 0, 0, 1};
constexpr Color YellowLit{1, 0.9215686f, 0.0156863f, 1};
constexpr Color GreenLit{0, 1, 0, 1};

}  // namespace

Mirn_Settings* Mirn_Settings::Instance() {
    return Resources::Load<Mirn_Settings>("Mirn_Settings").get();
}

void Mirn_TrafficLight::OnCreate() {
    if (const Mirn_Settings* settings = Mirn_Settings::Instance(); settings && !settings->trafficLightsLayer.empty()) {
        const int layer = Layers::Find(settings->trafficLightsLayer);
        if (layer >= 0)
            Owner().SetLayerWithChildren(layer);
    }
    if (triggerIgnoreCollider)
        triggerIgnoreCollider->Owner().SetLayer(Layers::IgnoreRaycast);
}

void Mirn_TrafficLight::Show(const Ref<MeshRenderer>& lamp, const Ref<Light>& source, Color lit, bool on) const {
    if (lamp && lamp->MaterialCount() > 0) {
        if (const std::shared_ptr<Material> material = lamp->OwnMaterial(0); material) {
            const Color shown = on ? lit : Colors::Clear;
            // Comparing first skips the material writes in frames where the lamp keeps its colour.
            if (material->GetColor("_EmissionColor") != shown) {
                material->SetKeyword("_EMISSION", true);
                material->SetColor("_EmissionColor", shown);
            }
        }
    }
    if (source)
        source->intensity = on ? 1.f : 0.f;
}

void Mirn_TrafficLight::OnFrame() {
    Show(redLight, redLightSource, RedLit, lightState == LightState::Red);
    Show(yellowLight, yellowLightSource, YellowLit, lightState == LightState::Yellow);
    Show(greenLight, greenLightSource, GreenLit, lightState == LightState::Green);

    timer += Time::Delta();
    // The order is red, green, yellow: with 30, 20 and 2 seconds, red lasts until 30, green until
    // 50 and yellow until 52. The frame that resets the timer picks no state, so yellow stands
    // until the next one.
    if (timer >= redTimer + yellowTimer + greenTimer) {
        timer = 0;
    } else if (timer < redTimer) {
        lightState = LightState::Red;
    } else if (timer < redTimer + greenTimer) {
        lightState = LightState::Green;
    } else {
        lightState = LightState::Yellow;
    }

    // This comes after the timed choice so that it can replace it; a partner at yellow leaves the
    // timed state standing.
    if (const Mirn_TrafficLight* partner = waitForThisLight) {
        if (partner->lightState == LightState::Red)
            lightState = LightState::Green;
        else if (partner->lightState == LightState::Green)
            lightState = LightState::Red;
    }
    if (triggerCollider)
        triggerCollider->SetEnabled(lightState != LightState::Green);
}
