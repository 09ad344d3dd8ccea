/*
 * Builds the template objects that the driving modes copy into a scene. FillDrivingTemplates
 * creates an empty template for each, and a build function adds shapes, colliders and components
 * to that root and returns the component which the settings keep. The arrow and the map icons
 * share a helper for unlit shapes, while the gate and the cone are painted models with triggers.
 */
#include "content/missions/DrivingTemplates.h"

#include "content/GameLayers.h"
#include "content/models/Model.h"
#include "content/screens/kit/Theme.h"
#include "content/sounds/MissionSounds.h"
#include "content/sounds/VehicleSounds.h"
#include "driving_modes/core/Pelto_Settings.h"
#include "driving_modes/missions/Pelto_ArrowIndicator.h"
#include "driving_modes/missions/Pelto_Minimap_Camera.h"
#include "driving_modes/missions/Pelto_MissionObjective_CheckpointItem.h"
#include "driving_modes/missions/Pelto_MissionObjective_TrailblazerItem.h"
#include "driving_modes/ui/Pelto_EngineSmoke.h"
#include "driving_modes/ui/Pelto_HealthBar.h"
#include "driving_modes/ui/Pelto_LensFlare.h"
#include "engine/geometry/Shapes.h"
#include "engine/geometry/Texture.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "vehicle_control/customization/Zelk_PoliceLights.h"

using namespace engine;
using namespace engine::Shapes;
using namespace Tavrin::Models;

namespace Tavrin::Content {
namespace {

namespace Colors = Kit::Palette;
namespace Anchor = Kit::Anchor;

constexpr int MinimapPixels = 256;

std::shared_ptr<Material> Glow(Color color, Blending blending = Blending::Opaque) {
    // Unlit, so the colour comes out the same by day and by night.
    return MakeMaterial({.shading = Shading::Unlit, .blending = blending, .color = color});
}

void AddGlowingShape(Object& object, const Shape& shape, Color color) {
    // Each call makes a mesh and a material of its own. A shape that seems to shine would look
    // wrong with a shadow, so it casts none.
    AddRenderer(object, std::make_shared<Mesh>(shape.Build()), Glow(color)).castShadows = false;
}

/// A chevron that points along +z, lit from within, with a dark rim that sets it off from snow and sky.
Pelto_ArrowIndicator& BuildArrow(Object& root) {
    const Contour head{{0, 0.55f}, {0.42f, 0}, {0.2f, 0}, {0.2f, -0.45f}, {-0.2f, -0.45f}, {-0.2f, 0}, {-0.42f, 0}};
    // Tipped toward the camera behind it, which would otherwise see it nearly edge on.
    Object& model = root.AddChild("Model", {}, Euler(-35, 0, 0));
    AddGlowingShape(model, ExtrudeUp(head, 0.16f, 0.03f).Scale(1.3f), Colors::Amber);
    // The same outline, larger and slightly lower, so that its edge shows all round the amber one:
    // the widest point is 0.42 x 1.45 = 0.61 from the middle, against 0.42 x 1.3 = 0.55.
    AddGlowingShape(model.AddChild("Rim", {0, -0.03f, 0}), ExtrudeUp(head, 0.1f).Scale(1.45f), Colors::Night);
    // Well over the car's roof, as seen from the chase camera, and clear of the HUD.
    return root.Add<Pelto_ArrowIndicator>([](Pelto_ArrowIndicator& arrow) { arrow.offset = {0, 1.35f, 7}; });
}

Pelto_Minimap_Camera& BuildMinimapCamera(Object& root) {
    auto& camera = root.Add<Camera>([](Camera& camera) {
        // Without perspective an icon keeps its size on the map whatever its height or its
        // distance from the middle.
        camera.orthographic = true;
        camera.orthographicSize = 70;
        camera.farClip = 300;
        camera.depth = -10;
        // Only what is put on the minimap's layer gets drawn, over the plain background colour
        // below; the town's ordinary models stay out of the picture.
        camera.cullingMask = LayerMask::Of(GameLayers::Minimap);
        camera.background = Camera::Background::Color;
        camera.backgroundColor = Color::Hex(0xdfe8f2);
        camera.postProcessing = false;
        // Draws into a square texture instead of the screen, for the HUD to show.
        camera.targetTexture = Texture::RenderTarget(MinimapPixels, MinimapPixels);
    });
    camera.renderShadows = false;
    return root.Add<Pelto_Minimap_Camera>();
}

/// A disc in a ring, lying flat, which only the minimap's camera sees.
Pelto_MinimapItem& BuildMinimapIcon(Object& root, Color fill, float radius) {
    Object& model = root.AddChild("Icon");
    // A profile that runs from the rim to the axis at a single height turns into a flat disc. The
    // ring is really a larger dark disc of which the fill leaves 1.2 uncovered.
    const Shape ring = Lathe({{radius + 1.2f, 0}, {0, 0}}, 24);
    AddGlowingShape(model, ring, Colors::Night);
    // Raised by 0.1, since two discs at the same height would flicker through each other.
    AddGlowingShape(model.AddChild("Fill", {0, 0.1f, 0}), Lathe({{radius, 0}, {0, 0}}, 24), fill);
    // Has to come after both discs are added, or they would stay on the default layer and the
    // minimap's camera would miss them.
    root.SetLayerWithChildren(GameLayers::Minimap);
    return root.Add<Pelto_MinimapItem>();
}

/// A world-space bar, a canvas unit to a centimetre.
Pelto_HealthBar& BuildHealthBar(Object& root) {
    constexpr Vec2 Size{140, 16};
    Object& canvas = root.AddChild("Canvas");
    canvas.Add<ui::Canvas>([](ui::Canvas& world) { world.mode = ui::Canvas::Mode::World; });
    canvas.Add<ui::Box>().SetSizeDelta(Size);
    // Brings 140 by 16 canvas units down to 1.4 by 0.16 metres.
    canvas.SetLocalScale(Vec3(0.01f));

    Object& bar = ui::AddBox(canvas, "Bar", {.anchor = Anchor::Fill});
    Kit::AddShape(bar, "Back", {.anchor = Anchor::Fill}, Colors::Night.WithAlpha(0.75f));
    // Four units less than the bar each way, which leaves a dark border of 2 round a track of 136
    // by 12.
    Object& track = ui::AddBox(bar, "Track", {.anchor = Anchor::Fill, .size = {-4, -4}});
    auto& slider = bar.Add<ui::Slider>();
    // The slider only displays a value; the player cannot drag it.
    slider.interactable = false;
    slider.fill = Kit::AddShape(track, "Fill", {}, Colors::Pine).Owner().Require<ui::Box>();
    // Starts full, without reporting a change to listeners.
    slider.SetValueSilently(1);
    return root.Add<Pelto_HealthBar>();
}

Pelto_EngineSmoke& BuildEngineSmoke(Object& root) {
    auto& smoke = root.Add<ParticleSystem>([](ParticleSystem& particles) {
        // A fresh copy gives off no smoke until emission is switched on. The component added below
        // is given this particle system to work with.
        particles.emissionEnabled = false;
        particles.lifetime = 2.2f;
        particles.startSpeed = 1.2f;
        particles.startSize = 0.6f;
        particles.startColor = Color::Hex(0x3a3d42, 0.55f);
        particles.coneAngle = 25;
        particles.acceleration = {0, 1.1f, 0};
        particles.drag = 0.6f;
        particles.growth = 4;
        particles.maxParticles = 250;
    });
    // Turns the emitter's forward axis straight up, so the cone of smoke rises.
    root.SetLocalRotation(Euler(-90, 0, 0));
    auto& engineSmoke = root.Add<Pelto_EngineSmoke>();
    engineSmoke.engineSmokeParticle = smoke;
    return engineSmoke;
}

/// A flashing beacon whose glare is strongest to those ahead of the car.
Light& AddBeaconLight(Object& bar, std::string name, float x, Color color) {
    Object& beacon = bar.AddChild(std::move(name), {x, 0.15f, 0});
    Light& light = beacon.Add<Light>([&](Light& lamp) {
        lamp.kind = LightKind::Point;
        lamp.color = color;
        // The light and the flare both start at zero, so a new beacon is dark until something
        // raises them.
        lamp.intensity = 0;
        lamp.range = 14;
    });
    beacon.Add<LensFlare>([](LensFlare& flare) {
        flare.size = 2.5f;
        flare.intensity = 0;
    });
    beacon.Add<Pelto_LensFlare>();
    return light;
}

Zelk_PoliceLights& BuildLightBar(Object& root) {
    auto& bar = root.Add<Zelk_PoliceLights>();
    // The lights go into separate lists by colour, which is how the component tells the red side
    // from the blue.
    bar.redLights.emplace_back(AddBeaconLight(root, "Red Beacon", -0.3f, Color::Hex(0xff2a20)));
    bar.blueLights.emplace_back(AddBeaconLight(root, "Blue Beacon", 0.3f, Color::Hex(0x2e66ff)));
    return bar;
}

/// Two posts and a banner over the road, and a trigger between them.
Pelto_MissionObjective_CheckpointItem& BuildGate(Object& root) {
    constexpr float HalfWidth = 8.5f;
    constexpr float Height = 5;
    const Surface band = Coat(0x7ccbff, Finish::Glow);
    // Only the post at +x is modelled; the mirrored copy supplies the other, 17 metres away.
    Shape gate = Rod({HalfWidth, 0, 0}, {HalfWidth, Height, 0}, 0.18f).MirrorCopyX().Paint(Palette::Iron);
    gate += Box({2 * HalfWidth, 0.9f, 0.12f}, 0.04f).Move(0, Height - 0.5f, 0).Paint(band);
    // Slightly deeper than the band, 0.14 against 0.12, so the white strip stands out by 0.01 on
    // both faces instead of flickering inside it.
    gate += Box({2 * HalfWidth - 0.4f, 0.2f, 0.14f}).Move(0, Height - 0.5f, 0).Paint(Palette::White);
    Models::AddModel(root, "Gate", gate);
    // Keeps the trigger, which spans the whole road, out of the way of rays that skip this layer.
    root.SetLayer(Layers::IgnoreRaycast);
    // Centred at half its height, so it reaches from the ground to the top of the posts.
    AddBoxTrigger(root, {2 * HalfWidth, Height, 2}, {0, Height / 2, 0});
    auto& item = root.Add<Pelto_MissionObjective_CheckpointItem>();
    item.passClip = GatePassSound();
    return item;
}

/// A striped cone on a square foot, light enough to fly.
Pelto_MissionObjective_TrailblazerItem& BuildCone(Object& root) {
    Shape cone = Box({0.42f, 0.04f, 0.42f}, 0.01f).Move(0, 0.02f, 0).Paint(Palette::Black);
    cone += Cone(0.17f, 0.03f, 0.7f, 16).Move(0, 0.04f, 0).Paint(Palette::Orange);
    // The band has to stay just outside the cone. At its lower edge, 0.28 above the cone's base,
    // the cone's radius is 0.17 - 0.14 x 0.28 / 0.7 = 0.114, and the band's is 0.125 x 1.06 =
    // 0.1325. At its upper edge the radii are 0.09 and 0.095.
    cone += Cone(0.125f, 0.09f, 0.12f, 16).Move(0, 0.32f, 0).Scale({1.06f, 1, 1.06f}).Paint(Palette::White);
    Models::AddModel(root, "Cone", cone);
    root.SetLayer(GameLayers::Prop);
    auto& body = root.Add<Rigidbody>();
    body.mass = 1;
    // Kinematic, and with a trigger as its collider, a standing cone neither falls nor stops a
    // car. The item is given both the body and the collider.
    body.SetKinematic(true);
    BoxCollider& collider = AddBoxTrigger(root, {0.6f, 0.8f, 0.6f}, {0, 0.4f, 0});
    auto& item = root.Add<Pelto_MissionObjective_TrailblazerItem>();
    item.collisionClip = ConeKnockSound();
    item.rigid = body;
    item.col = collider;
    return item;
}

}  // namespace

// Every field set here is overwritten, whatever the settings held before.
void FillDrivingTemplates(Pelto_Settings& settings) {
    settings.arrowForPlayer = BuildArrow(Object::CreateTemplate("Mission Arrow"));
    settings.minimapCamera = BuildMinimapCamera(Object::CreateTemplate("Minimap Camera"));
    // The last argument is the radius of the coloured disc; the dark rim adds 1.2. The player's
    // icon is thus 6.2 in radius, the police's 5.7 and an opponent's 5.2, so the player's stands
    // out.
    settings.minimapIconForPlayerVehicle = BuildMinimapIcon(Object::CreateTemplate("Player Icon"), Colors::Amber, 5);
    settings.minimapIconForOpponentVehicle = BuildMinimapIcon(Object::CreateTemplate("Opponent Icon"), Colors::Snow, 4);
    settings.minimapIconForPoliceVehicle = BuildMinimapIcon(Object::CreateTemplate("Police Icon"), Colors::Ice, 4.5f);
    settings.healthBar = BuildHealthBar(Object::CreateTemplate("Health Bar"));
    settings.engineSmoke = BuildEngineSmoke(Object::CreateTemplate("Engine Smoke"));
    settings.policeSiren = BuildLightBar(Object::CreateTemplate("Police Light Bar"));
    settings.policeSirenAudio = SirenSound();
    settings.checkpoint = BuildGate(Object::CreateTemplate("Checkpoint Gate"));
    settings.trailBlazerObstacle = BuildCone(Object::CreateTemplate("Cone"));
}

}  // namespace Tavrin::Content
