#include "engine/render/LensFlare.h"

#include "engine/render/Light.h"

namespace engine {
namespace {

constexpr float LeastIntensity = 0.01f;
constexpr float GreatestScale = 1.6f;
/// The glare is drawn this far in front of the lamp, so that walls hide it but its own housing does not.
constexpr float Clearance = 0.45f;
constexpr float GreatestSizePerDistance = 0.4f;

/// A bright core in a wide halo, crossed by a level streak.
std::shared_ptr<Texture> GlareTexture() {
    static const auto glare = MakeSpriteTexture(96, [](Vec2 place) {
        float fromRim = Clamp01(1 - Length(place));
        float streak = fromRim * std::exp(-Abs(place.y) * 28);
        return 0.35f * fromRim * fromRim + std::pow(fromRim, 7.f) + 0.4f * streak;
    });
    return glare;
}

}  // namespace

std::optional<Bounds> LensFlare::DrawnBounds(const View& view) {
    if (intensityWhenDrawn)
        intensity = intensityWhenDrawn();
    if (intensity < LeastIntensity || view.IsOrthographic())
        return std::nullopt;
    return Bounds::Around(Owner().Position(), Vec3(size * GreatestScale));
}

void LensFlare::Fill(DrawList& list, const View& view) {
    Vec3 toEye = view.Position() - Owner().Position();
    Color shown = color;
    float strength = intensity;
    if (const Light* light = Owner().Get<Light>()) {
        shown = shown * light->color.WithAlpha(1);
        if (attenuationByLightShape && light->kind == LightKind::Spot)
            strength *= InverseLerp(light->spotAngle / 2, 0, Angle(Owner().Forward(), toEye));
    }
    shown.a *= Clamp01(std::sqrt(strength));

    Vec3 center = Owner().Position() + ClampLength(toEye / 2.f, Clearance);
    float across = size * Clamp(std::sqrt(strength), 0.5f, GreatestScale);
    float half = Min(across, Length(toEye) * GreatestSizePerDistance) / 2;
    list.SetStyle({.texture = GlareTexture(), .additive = true});
    list.AddSprite(center, view.Right() * half, view.Up() * half, shown);
}

}  // namespace engine
