/*
 * Holds the snow settings and pushes the intensity to the material on enabling, in both setters
 * and, if asked, on each frame.
 */
#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Object.h"

namespace Tavrin::Rendering {

/// Sets how thickly the snow falls, through the snow's material.
class FullscreenSnowController : public engine::Component {
public:
    static constexpr float MaxIntensity = 10;

    std::shared_ptr<engine::Material> material;
    // A direct write skips the clamp to MaxIntensity.
    float intensity = 0.6f;
    bool applyEveryFrame = true;
    FIELDS(FullscreenSnowController, material, intensity, applyEveryFrame)

    void SetIntensity(float value);
    void SetEnabled(bool value);

private:
    void OnEnable() override { Apply(); }
    void OnFrame() override;
    void Apply();
};

}  // namespace Tavrin::Rendering
