/*
 * Fades the lamp's light source towards a target on each frame step, then passes the result to its
 * glowing materials and its flare. The target comes from the vehicle's switches, so OnFrame runs
 * Lighting first and hands on the faded intensity, not the target. The flare is finished later:
 * ScaleFlare stores what it depends on in _flare, and ShownFlare computes from that when the flare
 * is read. Collisions and repairs change only strength and broken, which the next Lighting call
 * takes into account.
 */
#include "vehicle/effects/Zelk_Light.h"

#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_Settings.h"
#include "vehicle/effects/Zelk_Lights.h"

using namespace engine;
using enum Zelk_Light::LightType;

namespace {

/// How much of the camera's exposure a glowing lens takes, on materials that offer it.
constexpr std::string_view ExposureWeight = "_EmissiveExposureWeight";

}  // namespace

void Zelk_Light::Zelk_EmissiveRenderer::Glow(float lightIntensity) const {
    // An unset renderer yields no material and ends the call. An empty keyword or colour name
    // skips just its own step, so a shader without one of them can still use the other.
    const auto emissiveMaterial = emissiveRenderer ? emissiveRenderer->OwnMaterial(emissiveMaterialIndex) : nullptr;
    if (!emissiveMaterial)
        return;
    if (!shaderKeywordEmissionEnable.empty())
        emissiveMaterial->SetKeyword(shaderKeywordEmissionEnable, true);
    if (!shaderKeywordEmissionColor.empty())
        emissiveMaterial->SetColor(shaderKeywordEmissionColor, emissiveColor * lightIntensity);
    if (emissiveMaterial->HasProperty(ExposureWeight))
        emissiveMaterial->SetFloat(ExposureWeight, 0.5f);
}

// Found on first use and then kept, so callers such as Reload need not wait for OnStart.
Light& Zelk_Light::LightSource() {
    if (!_lightSource)
        _lightSource = Owner().Require<Light>();
    return *_lightSource;
}

bool Zelk_Light::TakeSlot(Zelk_CarController& car) {
    if (Zelk_Lights* lights = car.Lights())
        lights->RegisterLight(*this);
    return true;
}

void Zelk_Light::Reload() {
    LightSource().intensity = finalFlareBrightness = 0;
    // The glare is worked out when it is drawn, and a lamp that is switched off works nothing out until it is back.
    _flare.shown = 0;
    _flare.due = false;
}

void Zelk_Light::OnStart() {
    if (useLensFlares)
        _lensFlare = Owner().Get<LensFlare>();
    // OnRepair returns to this value, so it has to be taken before damage lowers strength.
    orgStrength = strength;
    if (!overrideRenderMode && ZelkSettings())
        TakeRenderMode(*ZelkSettings());
    mainCam = Camera::Main();
    CallEvery(1, 1, [this] { mainCam = Camera::Main(); });
}

void Zelk_Light::TakeRenderMode(const Zelk_Settings& settings) {
    const auto take = [&](bool perVertex) {
        lightRendererMode = perVertex ? LightRenderMode::PerVertex : LightRenderMode::PerPixel;
    };
    switch (lightType) {
    case Headlight_LowBeam:
        return take(settings.useHeadLightsAsVertexLights);
    // No setting covers high beams, so they keep the mode configured on the lamp.
    case Headlight_HighBeam:
        return;
    case Brakelight:
    case Taillight:
        return take(settings.useBrakeLightsAsVertexLights);
    case Reverselight:
        return take(settings.useReverseLightsAsVertexLights);
    case IndicatorLeftLight:
    case IndicatorRightLight:
        return take(settings.useIndicatorLightsAsVertexLights);
    }
}

void Zelk_Light::OnFrame() {
    Zelk_CarController* car = CarController();
    const Zelk_Lights* switches = car ? car->Lights() : nullptr;
    Lighting(switches ? TargetIntensity(*switches) : 0);
    // Also without switches, or the lens of an uncoupled trailer would glow for ever.
    lens.Glow(LightSource().intensity);
    for (const Zelk_EmissiveRenderer& other : additionalEmissiveRenderers)
        other.Glow(LightSource().intensity);
    if (switches)
        LightSource().renderMode = lightRendererMode;
    ScaleFlare();
}

float Zelk_Light::TargetIntensity(const Zelk_Lights& switches) const {
    const auto when = [&](bool on) { return on ? intensity : 0; };
    // Lit for the first half of the relay's second: at a timer of 0.3 the target is intensity, at
    // 0.7 it is 0. indicatorsAll drives both sides, whatever their own switches say.
    const auto blinking = [&](bool on) {
        return when((on || switches.indicatorsAll) && switches.indicatorTimer < 0.5f);
    };
    switch (lightType) {
    case Headlight_HighBeam:
        return when(switches.highBeamHeadlights && (!switches.highBeamWithLowBeamOnly || switches.lowBeamHeadlights));
    case Brakelight:
        // On a vehicle without tail lights, the brake lights stand in for them.
        return switches.brakeLights ? intensity : !switches.tailLightFound && switches.lowBeamHeadlights ? 0.3f : 0;
    case Reverselight:
        return when(switches.reverseLights);
    case IndicatorLeftLight:
        return blinking(switches.indicatorsLeft);
    case IndicatorRightLight:
        return blinking(switches.indicatorsRight);
    default:
        return when(switches.lowBeamHeadlights);
    }
}

void Zelk_Light::Lighting(float target) {
    Light& source = LightSource();
    // Closes a share of the remaining gap: with smoothness 0.5 and a step of 0.01 s the factor is
    // 0.5, so a lamp going from 0 to 1 reaches 0.5, then 0.75. A broken lamp fades out the same
    // way.
    source.intensity = Lerp(source.intensity, broken ? 0 : target, Time::Delta() * smoothness * 100);
}

float Zelk_Light::FlareBrightness(const Object& lamp, Vec3 eye, float brightness) {
    const Vec3 toEye = eye - lamp.Position();
    const float angle = Angle(lamp.Forward(), toEye);
    // Seen from 8 m away and 30 degrees off axis, the share is 8 / 8 * (210 / 300) / 3, about
    // 0.23, so a brightness of 1.5 gives 0.35. Beyond 100 degrees the share turns negative and the
    // Max below makes it 0. Straight on, distance plays no part.
    const float share = Approximately(angle, 0) ? 1 : 8 / Length(toEye) * ((300 - 3 * angle) / 300) / 3;
    return Max(brightness * share, 0);
}

void Zelk_Light::ScaleFlare() {
    if (!_lensFlare || !useLensFlares || !mainCam)
        return;
    // Installed once. The callback holds a Ref to the lamp, so it can fall back to the flare's own
    // intensity once the lamp is gone.
    if (!_lensFlare->intensityWhenDrawn) {
        _flare.shown = _lensFlare->intensity;
        _lensFlare->intensityWhenDrawn = [light = Ref(this), flare = _lensFlare.Get()] {
            return light ? light->ShownFlare() : flare->intensity;
        };
    }
    _flare.eye = mainCam->Owner().Position();
    _flare.lightIntensity = LightSource().intensity;
    _flare.due = true;
    _lensFlare->attenuationByLightShape = false;
}

float Zelk_Light::ShownFlare() {
    // Testing and clearing the flag in one step lets the first read after a frame step do the
    // work, while further reads return the stored value.
    if (std::exchange(_flare.due, false)) {
        finalFlareBrightness = FlareBrightness(Owner(), _flare.eye, flareBrightness);
        _flare.shown = finalFlareBrightness * _flare.lightIntensity;
    }
    return _flare.shown;
}

void Zelk_Light::OnCollision(float impulse) {
    if (!Enabled() || broken)
        return;
    // From a strength of 100, an impulse of 2 leaves 60; a further 1.25 leaves 35, which breaks a
    // lamp whose breakPoint is 35.
    strength = Max(strength - impulse * 20, 0);
    broken = strength <= static_cast<float>(breakPoint);
}

void Zelk_Light::OnRepair() {
    if (!Enabled())
        return;
    broken = false;
    strength = orgStrength;
}
