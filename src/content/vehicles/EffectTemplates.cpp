/*
 * Builds the effect objects that vehicles use and hands them out. RegisterEffectTemplates stores a
 * builder under each name, and the two FillEffects functions load the results by the same names,
 * so registration has to come first. Most numbers are read from JSON straight into the components;
 * a builder then sets in code what makes its effect different.
 */
#include "content/vehicles/EffectTemplates.h"

#include "content/sounds/VehicleSounds.h"
#include "engine/geometry/Mesh.h"
#include "engine/geometry/Shapes.h"
#include "engine/geometry/Textures.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/storage/AssetFiles.h"
#include "vehicle/core/Zelk_Settings.h"
#include "vehicle/effects/Zelk_Exhaust.h"
#include "vehicle/effects/Zelk_Skidmarks.h"
#include "vehicle/effects/Zelk_WheelSlipParticles.h"

using namespace engine;

namespace Tavrin::Content {
namespace {

// Registering and loading both go through here, which keeps their names in step.
std::string ResourceName(std::string_view effect) {
    return "Effects/" + std::string(effect);
}

// The loaded pointer is dereferenced at once, so the name must be one that has been registered.
Object& Template(std::string_view effect) {
    return *Resources::LoadTemplate(ResourceName(effect));
}

// `figures` may be a copy, because the structs passed in hold references: reading into the copy
// writes to the components themselves.
template <class Figures>
void ReadFigures(std::string_view file, Figures figures) {
    AssetFiles::ReadInto("vehicles/effects/" + std::string(file) + ".json", figures);
}

// The three kinds of sparks share one file. Callers change fields only after this returns, or the
// file would overwrite their changes.
ParticleSystem& AddSparks(Object& root) {
    auto& sparks = root.Add<ParticleSystem>();
    AssetFiles::ReadInto("vehicles/effects/sparks.json", sparks);
    return sparks;
}

void BuildImpactSparks(Object& root) {
    ParticleSystem& sparks = AddSparks(root);
    // One burst of 0.3 seconds that waits to be started, whatever the file says about looping.
    sparks.playOnEnable = sparks.looping = false;
    sparks.duration = 0.3f;
}

void BuildScrapeSparks(Object& root) {
    AddSparks(root).playOnEnable = false;
}

void BuildRimSparks(Object& root) {
    ParticleSystem& sparks = AddSparks(root);
    // Turns the speed from the file round, so that 5 becomes -5 and the sparks fly the opposite
    // way along the emitter's axis.
    sparks.startSpeed = -sparks.startSpeed;
    sparks.coneAngle = 35;
}

// Lets one JSON file fill three components, one under each field name.
struct ExhaustFigures {
    Zelk_Exhaust& exhaust;
    ParticleSystem& steam;
    ParticleSystem& flame;
    FIELDS(ExhaustFigures, exhaust, steam, flame)
};

void BuildExhaust(Object& root) {
    // The flame needs an object of its own, since the root already carries the ParticleSystem for
    // the steam.
    Object& flame = root.AddChild("Flame");
    const ExhaustFigures figures{root.Add<Zelk_Exhaust>(), root.Add<ParticleSystem>(), flame.Add<ParticleSystem>()};
    ReadFigures("exhaust", figures);
    figures.exhaust.flame = figures.flame;

    Object& glow = flame.AddChild("Glow", {0, 0, 0.2f});
    auto& light = glow.Add<Light>();
    // Dark until something raises the intensity.
    light.intensity = 0;
    light.range = 1.6f;
    glow.Add<LensFlare>().size = 0.35f;
}

/// A disc of radius 1 that faces down, which is outwards on the car.
void BuildWheelBlur(Object& root) {
    // The profile has rings at radius 0.25, 0.9 and 1 around the centre point. Only the ring at 1
    // passes the 0.95 test and gets an alpha of 0, so the disc is opaque up to 0.9 and fades out
    // over the last tenth.
    const Shape disc = Shapes::Lathe({{0, 0}, {0.25f, 0}, {0.9f, 0}, {1, 0}}, 16).Recolor([](const Shape::Vertex& at) {
        const float radius = Length(at.position);
        return Lerp(Color::Hex(0xc4c8cc), Color::Hex(0x6d7177), radius).WithAlpha(radius > 0.95f ? 0 : 1);
    });
    const auto material = MakeMaterial(
        {.blending = Blending::Alpha, .color = Colors::White.WithAlpha(2), .blurIntensity = 0, .doubleSided = true});
    AddRenderer(root.AddChild("Disc"), std::make_shared<Mesh>(disc.Build()), material).castShadows = false;
}

/// Ribs along the track, and soft edges.
std::shared_ptr<Texture> TreadTexture() {
    // Generated at the first call and then shared by the materials of all the grounds.
    static const auto tread = Textures::Generate(32, 4, [](Vec2 uv) {
        // Rises from 0 at either side to 1 at a sixth of the width: at x = 0.1 it is 0.6.
        const float edge = Clamp01(6 * Min(uv.x, 1 - uv.x));
        // The cosine makes four waves across the width, with alpha between 0.6 and 1: 0.6 at x =
        // 0.25 and 1 at x = 0.375.
        return Colors::White.WithAlpha(edge * (0.8f - 0.2f * std::cos(8 * Pi * uv.x)));
    });
    return tread;
}

struct GroundFigures {
    ParticleSystem& spray;
    Zelk_WheelSlipParticles& rates;
    float& markOpacity;  ///< at a slip of 1 beyond the ground's limit
    FIELDS(GroundFigures, spray, rates, markOpacity)
};

void BuildGroundEffects(Object& root, Ground ground) {
    // Made anew for each ground, because the mark's opacity is stored in it and differs from
    // ground to ground.
    const auto material = MakeMaterial({.shading = Shading::Unlit,
                                        .blending = Blending::Alpha,
                                        .texture = TreadTexture(),
                                        .doubleSided = true,
                                        .onGround = true});
    Object& marks = root.AddChild("Skid Marks");
    AddRenderer(marks, std::make_shared<Mesh>(), material).castShadows = false;
    marks.Add<Zelk_Skidmarks>().maxMarks = 2048;

    Object& spray = root.AddChild("Spray");
    // markOpacity refers to the alpha of the skid mark material, so the value in the file lands
    // directly in the material. The file is found by the ground's text.
    ReadFigures(ToText(ground),
                GroundFigures{spray.Add<ParticleSystem>(), spray.Add<Zelk_WheelSlipParticles>(), material->color.a});
}

}  // namespace

void RegisterEffectTemplates() {
    Resources::RegisterTemplate(ResourceName("Impact Sparks"), BuildImpactSparks);
    Resources::RegisterTemplate(ResourceName("Scrape Sparks"), BuildScrapeSparks);
    Resources::RegisterTemplate(ResourceName("Rim Sparks"), BuildRimSparks);
    Resources::RegisterTemplate(ResourceName("Exhaust"), BuildExhaust);
    Resources::RegisterTemplate(ResourceName("Wheel Blur"), BuildWheelBlur);
    // The ground is captured by value, as the builder outlives the loop.
    for (const Ground ground : AllGrounds)
        Resources::RegisterTemplate(ResourceName(ToText(ground)),
                                    [=](Object& root) { BuildGroundEffects(root, ground); });
}

void FillEffects(Zelk_Settings& settings) {
    settings.contactParticles = Template("Impact Sparks");
    settings.scratchParticles = Template("Scrape Sparks");
    settings.wheelSparkleParticles = Template("Rim Sparks");
    settings.exhaustGas = Template("Exhaust");
    settings.wheelBlur = Template("Wheel Blur");
}

void FillEffects(Zelk_GroundMaterials::GroundMaterialFrictions& record, Ground ground) {
    const Object& effects = Template(ToText(ground));
    // The child names here must match those given in BuildGroundEffects.
    record.skidmark = effects.Descendant("Skid Marks").Require<Zelk_Skidmarks>();
    record.groundParticles = effects.Descendant("Spray");
    record.groundSound = TyreSound(ground);
}

}  // namespace Tavrin::Content
