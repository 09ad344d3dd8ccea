#pragma once

#include "vehicle/core/Zelk_Component.h"

namespace engine {
class MeshRenderer;
struct Material;
}  // namespace engine

/// The add-on that lays a disc over each wheel, more opaque the faster it turns. The discs come from the settings'
/// template, whose renderer is on a child and faces along that child's y.
class Zelk_WheelBlur : public Zelk_Addon {
public:
    struct Wheel {
        engine::Ref<engine::MeshRenderer> blurredWheel;
        engine::Ref<Zelk_WheelCollider> wheelCollider;
        float wheelRPM = 0;  ///< the spin so far, in degrees
    };

    std::shared_ptr<engine::Material> targetMaterial;  ///< none keeps the template's
    engine::Vec3 offset{0.1f, 0, 0};                   ///< outwards from the wheel's middle
    float scale = 0.06f;
    float rotationSpeed = 0.25f;
    float smoothness = 20;  ///< per second
    FIELDS(Zelk_WheelBlur, targetMaterial, offset, scale, rotationSpeed, smoothness)

    std::vector<Wheel> wheelBlurRenderers;
    std::vector<float> blurIntensity;

    void CreateRenderers();
    void DestroyRenderers();
    /// Places the discs by what is drawn of the wheels.
    void Toggle();
    void Reload() override;

private:
    void TakeAddonSlot(Zelk_OtherAddons& addons) override;
    void OnStart() override { CreateRenderers(); }
    void OnLateFrame() override;

    void Place(const Wheel& wheel, engine::Vec3 center);
};
