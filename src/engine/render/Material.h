#pragma once

#include "engine/geometry/Texture.h"
#include "engine/math/Math.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class Shading {
    Lit,
    Unlit,  ///< the colour as it is, fogged: markers, ghosts, lit windows
};

enum class Blending {
    Opaque,
    Cutout,    ///< holes where the alpha is below a half; slow without a GPU
    Alpha,     ///< see-through; a smooth one keeps its reflections, as glass does
    Additive,  ///< adds light, by its alpha
};

/// How a surface looks. Its colour is `color` x the vertex colour x the texture; but see `underTexture`.
///
///     auto chrome = MakeMaterial({.color = Color::Hex(0xdfe4ea), .smoothness = 0.9f, .metallic = 1});
struct Material {
    std::string name;
    Shading shading = Shading::Lit;
    Blending blending = Blending::Opaque;
    Color color = Colors::White;  ///< "_BaseColor" or "_Color"
    std::shared_ptr<Texture> texture;
    Vec4 textureScaleOffset{1, 1, 0, 0};  ///< "_BaseMap_ST" or "_MainTex_ST": scale xy, offset xy
    /// Lays the texture along the world's axes, once a metre times its scale. The mesh needs no coordinates.
    bool worldMapped = false;
    /// For an opaque textured one, a texture beneath the first, laid along the world's axes once a metre times the
    /// scale in `underScaleOffset`. `color` x the vertex colour tint it, and leave the first as it is; the vertex alpha
    /// is how much of the first covers it. One surface in place of a see-through layer over another.
    std::shared_ptr<Texture> underTexture;
    Vec4 underScaleOffset{1, 1, 0, 0};
    /// 0 is matte and cheapest. Plastic, 0.3, has a sheen. From 0.45 it is glossy and mirrors the sky: paint is 0.8,
    /// glass and chrome 0.95.
    float smoothness = 0;
    float metallic = 0;
    Color emission = Colors::Black;  ///< "_EmissionColor"; may exceed 1
    bool emissionEnabled = true;     ///< the keyword "_EMISSION"
    Color rim = Colors::Clear;       ///< "_RimColor": shows at grazing angles, by its alpha
    float snowCover = 0;             ///< 0..1: whitens what faces up
    float frozen = 0;                ///< "_Frozen", 0..1: frost, on glossy materials only
    float blurIntensity = 1;         ///< "_BlurIntensity": scales the opacity
    float intensity = 1;             ///< "_Intensity": how thickly a Snowfall falls
    bool doubleSided = false;
    bool onGround = false;  ///< wins against a surface in the same plane: road markings, skid marks
    bool onTop = false;     ///< seen through everything; for blended materials

    // Properties by name. Setting an unknown one does nothing; reading it gives zero.

    bool HasProperty(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    Vec4 GetVector(std::string_view property) const;
    void SetFloat(std::string_view property, float value) { SetVector(property, Vec4(value)); }
    void SetColor(std::string_view property, Color value);
    void SetVector(std::string_view property, Vec4 value);

    void SetKeyword(std::string_view keyword, bool enabled);
};

inline std::shared_ptr<Material> MakeMaterial(Material material = {}) {
    return std::make_shared<Material>(std::move(material));
}

/// Property values that one renderer shows in place of its materials' own. The materials stay as they are.
class PropertyBlock {
public:
    bool IsEmpty() const;
    void Clear() { _values = {}; }

    // A property that is not set reads as zero.
    bool Has(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    Vec4 GetVector(std::string_view property) const;
    void SetFloat(std::string_view property, float value) { SetVector(property, Vec4(value)); }
    void SetColor(std::string_view property, Color value);
    void SetVector(std::string_view property, Vec4 value);

    void ApplyTo(Material& material) const;

private:
    static constexpr int PropertyCount = 7;
    std::array<std::optional<Vec4>, PropertyCount> _values;
};

}  // namespace engine
