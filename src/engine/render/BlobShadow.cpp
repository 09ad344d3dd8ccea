#include "engine/render/BlobShadow.h"

#include "engine/physics/Physics.h"

namespace engine {
namespace {

constexpr float Spread = 1.45f;  ///< the patch over the thing's own size
constexpr float ProbeLift = 0.3f;
constexpr float FadeFromHeight = 1;
constexpr float FadeToHeight = 3;
constexpr float Hover = 0.03f;
constexpr Color Shade = Color::Hex(0x080b18);

/// A rounded square, dark as far as the thing's own edge and fading from there.
std::shared_ptr<Texture> PatchTexture() {
    static const auto patch = MakeSpriteTexture(
        32, [](Vec2 place) { return SmoothStep(1, 0, Length(glm::max(glm::abs(place) - 0.52f, 0.f)) / 0.48f); });
    return patch;
}

/// The highest thing below that is no body, and no part of `self`.
std::optional<RaycastHit> GroundBelow(Vec3 point, const Object& self) {
    std::optional<RaycastHit> ground;
    Ray down{point + Axis::Up * ProbeLift, Axis::Down};
    for (const RaycastHit& hit : Physics::RaycastAll(down, FadeToHeight, {.triggers = Triggers::Ignore})) {
        bool isGround = !hit.collider->AttachedBody() && !hit.collider->Owner().IsWithin(self);
        if (isGround && (!ground || hit.distance < ground->distance))
            ground = hit;
    }
    return ground;
}

}  // namespace

std::optional<Bounds> BlobShadow::DrawnBounds(const View&) {
    float across = Length(size) * Spread;
    return Bounds::Around(Owner().PointToWorld(center) + Axis::Down * (FadeToHeight / 2),
                          {across, FadeToHeight, across});
}

void BlobShadow::Fill(DrawList& list, const View&) {
    std::optional<RaycastHit> ground = GroundBelow(Owner().PointToWorld(center), Owner());
    if (!ground)
        return;
    Vec3 along = Normalized(ProjectOnPlane(Owner().Forward(), ground->normal));
    Vec2 half = size * (Spread / 2);
    float strength = opacity * InverseLerp(FadeToHeight, FadeFromHeight, ground->distance);
    list.SetStyle({.texture = PatchTexture()});
    list.AddSprite(ground->point + ground->normal * Hover, Cross(ground->normal, along) * half.x, along * half.y,
                   Shade.WithAlpha(strength));
}

}  // namespace engine
