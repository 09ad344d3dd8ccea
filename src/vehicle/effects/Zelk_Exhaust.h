#pragma once

#include "vehicle/core/Zelk_Component.h"
#include "vehicle/effects/Zelk_Light.h"

namespace engine {
class Camera;
class LensFlare;
class Light;
class ParticleSystem;
}  // namespace engine

/// One pipe, on an object with the particle system of its smoke. It puffs at low speed, and shoots flames under nitrous
/// or when the throttle is lifted at high revs.
class Zelk_Exhaust : public Zelk_Component {
public:
    bool flameOnCutOff = false;
    engine::Ref<engine::ParticleSystem> flame;
    float flareBrightness = 1;
    engine::Color flameColor = engine::Colors::Red;
    engine::Color boostFlameColor = engine::Colors::Blue;
    // The smoke, from idle to full throttle.
    float minEmission = 5, maxEmission = 20;
    float minSize = 1, maxSize = 4;
    float minSpeed = 0.1f, maxSpeed = 1;
    FIELDS(Zelk_Exhaust, flameOnCutOff, flame, flareBrightness, flameColor, boostFlameColor, minEmission, maxEmission,
           minSize, maxSize, minSpeed, maxSpeed)

    bool popping = false;  ///< flames are shooting now
    float flameTime = 0;   ///< seconds since the throttle was lifted that it has burned
    float finalFlareBrightness = 0;

private:
    void OnStart() override;
    void OnFrame() override;

    void Smoke(bool running);
    void Flame(bool running);
    void ScaleFlare();
    float ShownFlare();

    engine::Ref<engine::ParticleSystem> particle;
    engine::Ref<engine::Light> flameLight;
    engine::Ref<engine::LensFlare> _lensFlare;
    engine::Ref<engine::Camera> mainCam;
    Zelk_Light::FlareView _flare;
};

/// The add-on that lists the pipes below it.
class Zelk_Exhausts : public Zelk_Addon {
public:
    const std::vector<engine::Ref<Zelk_Exhaust>>& Exhaust() const { return _exhausts; }
    void GetAllExhausts();

private:
    void TakeAddonSlot(Zelk_OtherAddons& addons) override;
    void OnCreate() override;

    std::vector<engine::Ref<Zelk_Exhaust>> _exhausts;
};
