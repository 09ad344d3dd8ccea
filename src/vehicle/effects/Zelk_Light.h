#pragma once

#include "engine/render/Light.h"
#include "vehicle/core/Zelk_Component.h"

namespace engine {
class Camera;
class LensFlare;
class MeshRenderer;
}  // namespace engine

/// One lamp of a vehicle or trailer, on an object with a light source. It fades with its switch, makes its lens glow,
/// scales its flare, and can be broken.
class Zelk_Light : public Zelk_Component {
public:
    enum class LightType {
        Headlight_LowBeam,
        Headlight_HighBeam,
        Brakelight,
        Taillight,
        Reverselight,
        IndicatorLeftLight,
        IndicatorRightLight
    };

    /// A material of a mesh that glows with the lamp.
    struct Zelk_EmissiveRenderer {
        engine::Ref<engine::MeshRenderer> emissiveRenderer;
        int emissiveMaterialIndex = 0;
        engine::Color emissiveColor = engine::Colors::White;  ///< at a light intensity of 1
        std::string shaderKeywordEmissionEnable = "_EMISSION";
        std::string shaderKeywordEmissionColor = "_EmissionColor";
        FIELDS(Zelk_EmissiveRenderer, emissiveRenderer, emissiveMaterialIndex, emissiveColor,
               shaderKeywordEmissionEnable, shaderKeywordEmissionColor)

        void Glow(float lightIntensity) const;
    };

    LightType lightType = LightType::Headlight_LowBeam;
    engine::LightRenderMode lightRendererMode = engine::LightRenderMode::Auto;
    bool overrideRenderMode = false;  ///< keep that mode, whatever the settings say
    float intensity = 1;
    float smoothness = 0.5f;  ///< how fast it fades, in hundreds per second
    Zelk_EmissiveRenderer lens;
    std::vector<Zelk_EmissiveRenderer> additionalEmissiveRenderers;
    bool useLensFlares = true;
    float flareBrightness = 1.5f;
    bool isBreakable = true;
    float strength = 100;
    int breakPoint = 35;  ///< it breaks at this strength
    FIELDS(Zelk_Light, lightType, lightRendererMode, overrideRenderMode, intensity, smoothness, lens,
           additionalEmissiveRenderers, useLensFlares, flareBrightness, isBreakable, strength, breakPoint)

    bool broken = false;
    float finalFlareBrightness = 0;

    engine::Light& LightSource();
    engine::Color GetLightColor() { return LightSource().color; }
    void SetLightColor(engine::Color color) { LightSource().color = color; }
    /// How bright a flare looks from a place: less with distance, and off the lamp's axis.
    static float FlareBrightness(const engine::Object& lamp, engine::Vec3 eye, float brightness);

    /// What a lamp's flare is worked out from. Only a picture shows the flare, so that waits until one is drawn.
    struct FlareView {
        engine::Vec3 eye;          ///< where the main camera was in the lamp's frame step
        float lightIntensity = 0;  ///< the flare's intensity at a brightness of 1
        bool due = false;          ///< asked for since the last picture
        float shown = 0;           ///< the flare's intensity, once worked out
    };

    void OnCollision(float impulse);
    void OnRepair();
    void Reload() override;

private:
    bool NeedsVehicle() const override { return false; }
    bool TakeSlot(Zelk_CarController& car) override;
    void OnStart() override;
    void OnFrame() override;

    void TakeRenderMode(const Zelk_Settings& settings);
    float TargetIntensity(const Zelk_Lights& switches) const;
    void Lighting(float target);
    void ScaleFlare();
    float ShownFlare();

    engine::Ref<engine::Light> _lightSource;
    engine::Ref<engine::LensFlare> _lensFlare;
    engine::Ref<engine::Camera> mainCam;
    FlareView _flare;
    float orgStrength = 100;
};

/// Marks the object that holds a group of lamps.
class Zelk_LightBox : public Zelk_GenericComponent {};
