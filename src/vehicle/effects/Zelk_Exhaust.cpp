/*
 * Drives the smoke, flames, flame light and lens flare of an exhaust pipe from the car's engine,
 * throttle, speed and nitrous input. Each frame sets the smoke first, then decides whether the
 * pipe pops, and then stores what the flare needs, which uses the light intensity just set. The
 * flare's brightness itself is worked out later, when the flare asks for it. Another class lists
 * the pipes for the vehicle.
 */
#include "vehicle/effects/Zelk_Exhaust.h"

#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/ParticleSystem.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_OtherAddons.h"
#include "vehicle/drivetrain/Zelk_Engine.h"
#include "vehicle/effects/Zelk_Light.h"

using namespace engine;

namespace {

constexpr float FastestSmoking = 25;  ///< km/h
constexpr float LiftedThrottle = 0.25f;
constexpr float LowestPoppingRPM = 5000;
constexpr float HighestPoppingRPM = 5500;
constexpr float LongestFlame = 0.5f;  ///< seconds
constexpr float BoostingNos = 0.75f;

}  // namespace

void Zelk_Exhaust::OnStart() {
    particle = Owner().Get<ParticleSystem>();
    if (!particle) {
        Log::Error("No ParticleSystem found on this exhaust named " + Name() + ", disabling this script!");
        return SetEnabled(false);
    }
    flameLight = flame ? flame->Owner().GetInChildren<Light>() : nullptr;
    if (flameLight)
        flameLight->renderMode = LightRenderMode::PerVertex;
    _lensFlare = Owner().GetInChildren<LensFlare>();
    mainCam = Camera::Main();
    // Looks the main camera up again every second, so a change of camera is picked up without a
    // search in each frame.
    CallEvery(1, 1, [this] { mainCam = Camera::Main(); });
}

void Zelk_Exhaust::OnFrame() {
    if (!particle)
        return;
    const bool running = Car().Engine() && Car().Engine()->engineRunning;
    Smoke(running);
    Flame(running);
    ScaleFlare();
}

void Zelk_Exhaust::Smoke(bool running) {
    particle->EnableEmission(running && Car().absoluteSpeed() <= FastestSmoking);
    if (!particle->emissionEnabled)
        return;
    const float throttle = Car().throttleInput_V;
    // At a throttle of 0.5 the default rate is 20 * 0.5 = 10. Below 0.25 the product falls under
    // minEmission, so the idle rate of 5 holds.
    particle->emissionRate = Clamp(maxEmission * throttle, minEmission, maxEmission);
    particle->startSpeed = Clamp(maxSpeed * throttle, minSpeed, maxSpeed);
    particle->startSize = Clamp(maxSize * throttle, minSize, maxSize);
}

void Zelk_Exhaust::Flame(bool running) {
    const Zelk_CarController& car = Car();
    // Opening the throttle again is what allows the next burst. Until then flameTime keeps its
    // value, so lifting off gives about half a second of cut-off flames and no more.
    if (running && car.throttleInput_V >= LiftedThrottle)
        flameTime = 0;
    const bool boosting = car.nosInput_V >= BoostingNos;
    const bool cutOff = flameOnCutOff && car.engineRPM >= LowestPoppingRPM && car.engineRPM <= HighestPoppingRPM &&
                        car.throttleInput_V <= LiftedThrottle && flameTime <= LongestFlame;
    // Nitrous needs no particular revs and has no time limit, but the engine must be running.
    // Zelk_Audio reads this flag for the flame sound.
    popping = running && (cutOff || boosting);
    if (popping)
        flameTime += Time::Delta();

    const Color color = boosting ? boostFlameColor : flameColor;
    if (flame) {
        flame->EnableEmission(popping);
        flame->startColor = color;
    }
    if (flameLight) {
        // A new random value in each popping frame makes the light flicker between 0.75 and 3.
        flameLight->intensity = popping ? Random::Global().Range(0.25f, 1) * 3 : 0;
        flameLight->color = color;
    }
}

void Zelk_Exhaust::ScaleFlare() {
    if (!_lensFlare || !mainCam)
        return;
    // Installs the callback once. It holds a reference to this exhaust and falls back to the
    // flare's own intensity when the exhaust is gone.
    if (!_lensFlare->intensityWhenDrawn) {
        _flare.shown = _lensFlare->intensity;
        _lensFlare->intensityWhenDrawn = [exhaust = Ref(this), flare = _lensFlare.Get()] {
            return exhaust ? exhaust->ShownFlare() : flare->intensity;
        };
    }
    _flare.eye = mainCam->Owner().Position();
    _flare.lightIntensity = flameLight ? flameLight->intensity : 0;
    _flare.due = true;
    _lensFlare->attenuationByLightShape = false;
}

float Zelk_Exhaust::ShownFlare() {
    // Clears the mark as it reads it, so the brightness is computed once per update however often
    // the flare asks, and not at all if it never does.
    if (std::exchange(_flare.due, false)) {
        finalFlareBrightness = Zelk_Light::FlareBrightness(Owner(), _flare.eye, flareBrightness);
        _flare.shown = finalFlareBrightness * _flare.lightIntensity;
    }
    return _flare.shown;
}

void Zelk_Exhausts::TakeAddonSlot(Zelk_OtherAddons& addons) {
    addons.SetExhausts(this);
}

void Zelk_Exhausts::OnCreate() {
    Zelk_Addon::OnCreate();
    GetAllExhausts();
}

// Takes a snapshot, inactive pipes included, so it must be called again after pipes are added.
void Zelk_Exhausts::GetAllExhausts() {
    _exhausts = ToRefs(Owner().GetAllInChildren<Zelk_Exhaust>(Inactive::Include));
}
