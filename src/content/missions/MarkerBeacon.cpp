/*
 * Builds a place to drive into from a sphere trigger, unlit meshes and text. BuildBeacon poses the
 * root and puts the trigger on it, then hangs the ring, the curtain of light and the sign under it
 * as children, so that they follow its pose. After that the sign's StaysInView component sets the
 * sign's height and scale each frame from the main camera; turning the sign is left to whoever
 * receives it.
 */
#include "content/missions/MarkerBeacon.h"

#include "engine/geometry/Shapes.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/Fonts.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Text3D.h"
#include "foundation/localization/LocalizationService.h"

using namespace engine;

namespace Tavrin::Content {
namespace {

constexpr Color Ink = Color::Hex(0x0b1322);
constexpr float SignHeight = 4.4f;
constexpr float BadgeY = 1.3f;
constexpr float BadgeRadius = 1.05f;
/// From the sign's middle to the top of its badge.
constexpr float SignTop = BadgeY + 0.3f + BadgeRadius;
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

    // Three heights rather than two, because colour is blended in a straight line between
    // vertices. The alpha is 0.6 at the foot, 0.6 * (2/3)² = 0.27 at a third of the height and 0
    // at the top; without the middle ring it would still be 0.4 at that third.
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

/// Brings the sign down, and then shrinks it, while its top would rise out of the camera's view: from close by, a
/// sign at its full height stands above the top of the screen.
class StaysInView : public Component {
public:
    FIELDS(StaysInView)

private:
    // Works out how high above the root the camera can see at the sign's distance, `room`, and
    // fits the sign's top under it. Lowering comes first: room 6 gives height 3.35 at full scale.
    // Once the height rests at LowHeight the sign shrinks: room 4 gives scale 1.7 / 2.65 = 0.64.
    // Below a room of about 3.5 both limits hold, and the top may leave the view.
    void OnFrame() override {
        constexpr float LowHeight = 2.3f;
        constexpr float LowScale = 0.45f;
        constexpr float Headroom = 0.8f;  ///< of the upper half of the view that the sign may reach into
        const Camera* camera = Camera::Main();
        const Object* root = Owner().Parent();
        if (!camera || !root)
            return;
        const Vec3 eye = camera->Owner().Position();
        const Vec3 forward = camera->Owner().Forward();
        Vec3 ahead = root->Position() - eye;
        ahead.y = 0;
        const float distance = glm::length(ahead);
        float height = SignHeight;
        float scale = 1;
        // With the camera almost over the root, or facing away from it, the sign keeps its full
        // height and scale.
        if (distance > 0.1f && glm::dot(ahead, forward) > 0) {
            // Rounding can push a unit vector's component just past 1, where asin gives NaN.
            const float pitch = std::asin(std::clamp(forward.y, -1.f, 1.f));
            const float top = pitch + glm::radians(camera->fieldOfView) / 2 * Headroom;
            // The cap of 1.4 radians stays short of tan's pole at about 1.57, past which a camera
            // looking up would get a negative room.
            const float room = eye.y + distance * std::tan(std::min(top, 1.4f)) - root->Position().y;
            height = std::clamp(room - SignTop, LowHeight, SignHeight);
            scale = std::clamp((room - height) / SignTop, LowScale, 1.f);
        }
        const Vec3 at = Owner().LocalPosition();
        Owner().SetLocalPosition({at.x, height, at.z});
        Owner().SetLocalScale(Vec3(scale));
    }
};

/// A round badge over a name plate.
Object& AddSign(Object& root, const BeaconLook& look) {
    // The sign is read from its -z side, so a smaller z is nearer the viewer: the white disc at
    // 0.04 shows as a rim round the coloured one at 0.02, and the lettering at -0.05 stands before
    // both.
    constexpr Vec2 Plate{4.6f, 0.95f};
    Shape board = (Disc(BadgeRadius, 0.04f, Colors::White) += Disc(0.95f, 0.02f, look.color)).Move(0, BadgeY + 0.3f, 0);
    board += Shapes::Card(Plate).Paint({Ink});
    board += Disc(Plate.y / 2, 0, Ink).Move(Plate.x / 2, 0, 0).MirrorCopyX();

    Object& sign = root.AddChild("Sign", {0, SignHeight, 0});
    sign.Add<StaysInView>();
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
