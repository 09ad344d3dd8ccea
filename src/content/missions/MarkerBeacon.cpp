#include "content/missions/MarkerBeacon.h"

#include "engine/geometry/Shapes.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Fonts.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Text3D.h"
#include "foundation/localization/LocalizationService.h"

using namespace engine;

namespace Tavrin::Content {
namespace {

constexpr Color Ink = Color::Hex(0x0b1322);
constexpr float SignHeight = 4.4f;
constexpr int Sides = 40;

void AddGlow(Object& object, const Shape& shape, Material material) {
    material.shading = Shading::Unlit;
    AddRenderer(object, std::make_shared<Mesh>(shape.Build()), MakeMaterial(std::move(material))).castShadows = false;
}

/// Flat on the ground, facing up.
Shape Band(float inner, float outer, Color color) {
    return Shapes::Lathe({{outer, 0}, {inner, 0}}, Sides).Paint({color});
}

void AddRing(Object& root, const BeaconLook& look) {
    constexpr float CurtainHeight = 2.2f;
    const float radius = look.radius;
    Shape floor = Band(0, radius, look.color.WithAlpha(0.22f));
    floor += Band(radius - 0.35f, radius, look.color);
    floor += Band(radius - 0.9f, radius - 0.78f, look.color.WithAlpha(0.8f));
    AddGlow(root.AddChild("Ring", {0, 0.04f, 0}), floor, {.blending = Blending::Alpha, .onGround = true});

    Shape curtain = Shapes::Lathe({{radius, 0}, {radius, CurtainHeight / 3}, {radius, CurtainHeight}}, Sides);
    curtain.Recolor([&](const Shape::Vertex& vertex) {
        const float fading = 1 - vertex.position.y / CurtainHeight;
        return look.color.WithAlpha(0.6f * fading * fading);
    });
    AddGlow(root.AddChild("Curtain"), curtain, {.blending = Blending::Alpha, .doubleSided = true});
}

Shape Disc(float radius, float z, Color color) {
    return Band(0, radius, color).Turn(-90, 0, 0).Move(0, 0, z);
}

void AddLettering(Object& sign, std::string name, Vec3 at, std::string text, const TextStyle& style, Color color) {
    Text3D& lettering = sign.AddChild(std::move(name), at).Add<Text3D>();
    lettering.text = std::move(text);
    lettering.style = style;
    lettering.color = color;
    lettering.box = {5, Infinity};
}

/// A round badge over a name plate.
Object& AddSign(Object& root, const BeaconLook& look) {
    constexpr float BadgeY = 1.3f;
    constexpr Vec2 Plate{4.6f, 0.95f};
    Shape board = (Disc(1.05f, 0.04f, Colors::White) += Disc(0.95f, 0.02f, look.color)).Move(0, BadgeY + 0.3f, 0);
    board += Shapes::Card(Plate).Paint({Ink});
    board += Disc(Plate.y / 2, 0, Ink).Move(Plate.x / 2, 0, 0).MirrorCopyX();

    Object& sign = root.AddChild("Sign", {0, SignHeight, 0});
    AddGlow(sign, board, {});
    AddLettering(sign, "Icon", {0, BadgeY + 0.3f, -0.05f},
                 FromCharacters(std::u32string(1, Fonts::IconNamed(look.icon))),
                 {.size = 1.3f, .typeface = Typeface::Icons, .align = TextAlign::Center}, Ink);
    AddLettering(sign, "Title", {0, 0, -0.05f}, Localization::LocaleOr(look.title, look.title),
                 {.size = 0.5f, .minSize = 0.3f, .typeface = Typeface::Bold, .align = TextAlign::Center, .wrap = false},
                 Colors::White);
    return sign;
}

}  // namespace

Object& BuildBeacon(Object& root, const BeaconLook& look) {
    root.SetPose(look.at.position, look.at.rotation);
    root.SetLayer(Layers::IgnoreRaycast);
    // Smaller than the ring, so that the car is well inside before it counts.
    auto& trigger = root.Add<SphereCollider>();
    trigger.SetRadius(look.radius * 0.75f);
    trigger.SetTrigger(true);
    AddRing(root, look);
    return AddSign(root, look);
}

}  // namespace Tavrin::Content
