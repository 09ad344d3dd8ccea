#pragma once

#include "engine/render/MeshRenderer.h"

#include <optional>

namespace Tavrin::Car {

/// One lamp's material, whose glow is switched. Without a material to switch it does nothing.
class EmissiveRendererBinding {
public:
    engine::Ref<engine::MeshRenderer> Renderer;
    int MaterialIndex = 0;
    engine::Color EmissionColor;        ///< black: the material's own, else white
    float EmissionIntensity = 0;        ///< 0: the default
    std::string EmissionKeyword;        ///< blank: "_EMISSION"
    std::string EmissionColorProperty;  ///< blank: "_EmissionColor"
    FIELDS(EmissiveRendererBinding, Renderer, MaterialIndex, EmissionColor, EmissionIntensity, EmissionKeyword,
           EmissionColorProperty)

    /// Gives the renderer a material of its own, and fills in the defaults.
    void CacheMaterial();
    void SetEnabled(bool isOn);

private:
    engine::Color LitColor() const;

    std::shared_ptr<engine::Material> _mat;
    std::optional<engine::Color> _baseEmissionColor;
};

}  // namespace Tavrin::Car
