#pragma once

#include "driving_modes/core/APelto_Component.h"

namespace engine {
class Light;
class LensFlare;
}  // namespace engine

/// Sets a lamp's flare by how squarely and how closely the camera looks into it.
class Pelto_LensFlare : public APelto_Component {
public:
    float flareBrightness = 1.5f;
    bool useCameraAngle = true;  ///< off: the flare is as bright as the lamp
    FIELDS(Pelto_LensFlare, flareBrightness, useCameraAngle)

    float finalFlareBrightness = 0;

    engine::Light* LightSource();
    /// The factor for a camera at that place, before the switch: a third of `flareBrightness` at most, less with the
    /// angle off the lamp's axis and with the distance, and all of it exactly on the axis.
    static float Brightness(const engine::Object& light, engine::Vec3 camera, float flareBrightness);

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Ref<engine::Light> _lightSource;
    engine::Ref<engine::LensFlare> lensFlare_SRP;
};

/// The same, always by the camera's angle.
class Pelto_URPLensFlare : public engine::Component {
public:
    float flareBrightness = 1.5f;
    FIELDS(Pelto_URPLensFlare, flareBrightness)

    float finalFlareBrightness = 0;

    engine::Light* LightSource();

private:
    void OnCreate() override;
    void OnFrame() override;

    engine::Ref<engine::Light> _lightSource;
    engine::Ref<engine::LensFlare> lensFlare_SRP;
};
