/*
 * Makes the cars that the showroom sells and registers them with their prices and the wheels that
 * can be fitted. BuildCar takes a catalogue car and adds a customizer with a child object for each
 * kind of upgrade; spoilers, sirens, decals and neon are built in advance and switched off. The
 * Catalogue table drives both the templates and the price list. RegisterCatalogue stores makers
 * that load one another's resources by name.
 */
#include "content/vehicles/ShowroomCars.h"

#include "content/vehicles/CatalogueCars.h"

#include "content/models/Spoilers.h"
#include "content/models/Wheels.h"
#include "driving_modes/core/Pelto_Player.h"
#include "driving_modes/core/Pelto_PlayerVehicles.h"
#include "driving_modes/garage/Pelto_MainMenuManager.h"
#include "engine/core/Text.h"
#include "engine/geometry/Shapes.h"
#include "engine/geometry/Textures.h"
#include "engine/render/Decal.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_ChangableWheels.h"
#include "vehicle_control/customization/Zelk_PoliceLights.h"
#include "vehicle_control/customization/Zelk_VehicleUpgrade_Appearance.h"
#include "vehicle_control/customization/Zelk_VehicleUpgrade_CustomizationManager.h"
#include "vehicle_control/customization/Zelk_VehicleUpgrade_Upgrades.h"

using namespace engine;
using namespace engine::Shapes;
namespace Palette = Tavrin::Models::Palette;

namespace Tavrin::Content::Showroom {
namespace {

struct Entry {
    Models::CarKind kind;
    const char* figures;  ///< over the saloon's
    int price;
};

// A null file means that the car runs on the saloon's figures alone, which is how BuildCar reads
// it.
constexpr Entry Catalogue[] = {
    {Models::CarKind::Saloon, nullptr, 0},
    {Models::CarKind::Hatchback, "vehicles/hatchback.json", 6000},
    {Models::CarKind::Coupe, "vehicles/coupe.json", 12000},
};

// Both wheel resources keep this order, so a style put in the middle shifts the index of those
// after it.
constexpr Models::WheelStyle WheelStyles[] = {Models::WheelStyle::Steel, Models::WheelStyle::FiveSpoke,
                                              Models::WheelStyle::Rally, Models::WheelStyle::Wire};
constexpr Models::SpoilerStyle SpoilerStyles[] = {Models::SpoilerStyle::Ducktail, Models::SpoilerStyle::Wing,
                                                  Models::SpoilerStyle::RaceWing};

// Compares the kinds one by one at compile time, so a car that is added, dropped or moved in only
// one of the two lists stops the build.
static_assert(std::ranges::equal(Kinds, Catalogue, {}, {}, &Entry::kind), "the showroom lists its cars twice");

const Entry& EntryOf(Models::CarKind kind) {
    // The result of the search is dereferenced directly, so the kind has to be in Catalogue.
    return *std::ranges::find(Catalogue, kind, &Entry::kind);
}

// Decals: a sticker is a lit, see-through material on a texture made here.

std::shared_ptr<Material> Sticker(const std::function<float(Vec2 uv)>& coverage, Color ink) {
    // Each texel has the ink's colour and coverage sets only its alpha, so filtering at an edge
    // does not mix in another colour.
    auto texture = Textures::Generate(128, 128, [&](Vec2 uv) { return ink.WithAlpha(Clamp01(coverage(uv))); });
    return MakeMaterial({.blending = Blending::Alpha, .texture = texture, .smoothness = 0.6f});
}

float Stripes(Vec2 uv) {
    // Measured from the middle, so the pattern is symmetric: a wide and a narrow stripe on each
    // side of a gap. At u = 0.6 the distance is 0.1, inside the wide one; at u = 0.52 it is 0.02,
    // in the gap.
    const float x = std::abs(uv.x - 0.5f);
    return (x > 0.08f && x < 0.2f) || (x > 0.26f && x < 0.3f) ? 1.f : 0.f;
}

float Checker(Vec2 uv) {
    // Six columns by three rows. The point (0.2, 0.5) is in column 1 and row 1, an even sum, so it
    // is inked. The limits on v below trim the outer rows to less than half their height.
    const int cx = int(uv.x * 6), cy = int(uv.y * 3);
    return (cx + cy) % 2 == 0 && uv.y > 0.2f && uv.y < 0.8f ? 1.f : 0.f;
}

float Flames(Vec2 uv) {
    // Flames grow from u = 0, and v decides how far they reach. At v = 0 both sines are 0, so the
    // ink ends at 0.55 * 0.35, about 0.19; near v = 0.17 the second sine peaks and it ends near
    // 0.55. The factor 1 - u calms the ripple towards the tips.
    const float tongue = 0.55f + 0.3f * std::sin(uv.y * 18) * (1 - uv.x);
    return uv.x < tongue * (0.35f + 0.65f * std::abs(std::sin(uv.y * 9))) ? 1.f : 0.f;
}

float Star(Vec2 uv) {
    const Vec2 p = uv - Vec2(0.5f);
    const float angle = std::atan2(p.y, p.x);
    // The radius of the outline swings five times in a full turn. It is 0.4 at angle 0, a point of
    // the star, and 0.08 at 36 degrees, a notch; 0.4 stays inside the half width of 0.5.
    const float reach = 0.24f + 0.16f * std::cos(5 * angle);
    return Length(p) < reach ? 1.f : 0.f;
}

std::shared_ptr<Material> NeonLight(Color color) {
    auto pool = Textures::SoftDisc(64, 0.2f);
    // Additive and unlit, so the glow brightens the surface under it and does not depend on the
    // scene's lights.
    return MakeMaterial(
        {.shading = Shading::Unlit, .blending = Blending::Additive, .color = color.WithAlpha(0.8f), .texture = pool});
}

Object& AddWheelTemplate(Models::WheelStyle style) {
    Object& wheel = Object::CreateTemplate(std::string("Wheel ") + ToText(style));
    // Made for the left side: the fitting mirrors the right-hand ones.
    Shape shape = Models::WheelShape({.style = style});
    Models::AddModel(wheel, "Model", shape.MirrorX());
    return wheel;
}

// The kit.

void AddPaint(Object& customizer, const Models::CarModel& model) {
    auto& manager = customizer.AddChild("Paints").Add<Zelk_VehicleUpgrade_PaintManager>();
    auto& painter = manager.Owner().AddChild("Body Paint").Add<Zelk_VehicleUpgrade_Paint>();
    // The painted faces of the body and the panels share this material, so one painter recolours
    // them together.
    painter.paintMaterial = model.paint;
    manager.paints = {painter};
}

void AddUpgrades(Object& customizer) {
    auto& manager = customizer.AddChild("Upgrades").Add<Zelk_VehicleUpgrade_UpgradeManager>();
    // These calls are made for their effect on the manager; what they return is not used.
    manager.Engine();
    manager.Brake();
    manager.Handling();
    manager.Speed();
}

void AddSpoilers(Object& customizer, const Models::CarModel& model) {
    auto& manager = customizer.AddChild("Spoilers").Add<Zelk_VehicleUpgrade_SpoilerManager>();
    // A little narrower than the car: 1.8 gives 1.53.
    const float width = model.layout.bounds.Size().x * 0.85f;
    for (const Models::SpoilerStyle style : SpoilerStyles) {
        // The body's colour, in a material of its own: the spoiler manager paints it, not the body's painter.
        const Models::Model spoilerModel = Models::Model(Models::SpoilerShape(style, width))
                                               .With(Models::Finish::Paint, std::make_shared<Material>(*model.paint));
        MeshRenderer& renderer = Models::AddModel(manager.Owner(), std::string("Spoiler ") + ToText(style),
                                                  spoilerModel, {model.layout.spoiler});
        auto& spoiler = renderer.Owner().Add<Zelk_VehicleUpgrade_Spoiler>();
        spoiler.bodyRenderer = renderer;
        // The slot of the paint among the model's materials, so the manager recolours that one and
        // leaves the others alone.
        spoiler.index = spoilerModel.SlotOf(Models::Finish::Paint);
        // Nothing is fitted at first. The spoilers wait hidden, in the order of SpoilerStyles.
        renderer.Owner().SetActive(false);
        manager.spoilers.push_back(spoiler);
    }
}

/// A light bar on the roof.
void AddSirens(Object& customizer, const Models::CarModel& model) {
    auto& manager = customizer.AddChild("Sirens").Add<Zelk_VehicleUpgrade_SirenManager>();
    Object& bar = manager.Owner().AddChild("Light Bar", model.layout.roof);
    auto& siren = bar.Add<Zelk_VehicleUpgrade_Siren>();
    // Raised by half its height of 0.1, so that the bar rests on the roof point. The two lamp
    // blocks reach from 0.09 to 0.21 and so sink 0.01 into the bar, which leaves no gap.
    Shape shape = Box({1.1f, 0.1f, 0.3f}, 0.03f).Paint(Palette::Black).Move(0, 0.05f, 0);
    shape +=
        Box({0.45f, 0.12f, 0.26f}, 0.04f).Paint(Models::Coat(0xff3030, Models::Finish::Glow)).Move(-0.27f, 0.15f, 0);
    shape +=
        Box({0.45f, 0.12f, 0.26f}, 0.04f).Paint(Models::Coat(0x3060ff, Models::Finish::Glow)).Move(0.27f, 0.15f, 0);
    Models::AddModel(bar, "Model", shape);
    auto& lights = bar.Add<Zelk_PoliceLights>();
    // The side is the sign of x: red goes to -0.3 and blue to 0.3, each above the glowing block of
    // its colour.
    for (const auto& [side, color] : {std::pair{-1.f, Color::Hex(0xff2020)}, std::pair{1.f, Color::Hex(0x2050ff)}}) {
        Light& light = bar.AddChild(side < 0 ? "Red" : "Blue", {side * 0.3f, 0.3f, 0}).Add<Light>();
        light.color = color;
        light.intensity = 0;
        light.range = 12;
        (side < 0 ? lights.redLights : lights.blueLights).push_back(light);
    }
    // The siren is set on and the bar is hidden with it, so whether it shows depends on the bar
    // being active.
    lights.SetSiren(true);
    bar.SetActive(false);
    manager.sirens = {siren};
}

void AddDecals(Object& customizer, const Models::CarModel& model) {
    auto& manager = customizer.AddChild("Decals").Add<Zelk_VehicleUpgrade_DecalManager>();
    const Bounds& bounds = model.layout.bounds;
    const Vec3 size = bounds.Size();
    const float top = bounds.max.y;
    struct Place {
        const char* name;
        Vec3 at;
        Vec3 euler;  ///< the projector looks along its z
        Vec3 box;
    };
    // Front and back decals look straight down from the roof's height; side decals stand 0.4
    // outside the car and look inwards. For a car 4 long with its front at z = 2, the front
    // decal's centre is at 2 - 0.88 = 1.12 and its box is 1.04 long.
    const Place places[] = {
        {"Front Decal", {0, top, bounds.max.z - size.z * 0.22f}, {90, 0, 0}, {size.x * 0.6f, size.z * 0.26f, 2.4f}},
        {"Back Decal", {0, top, bounds.min.z + size.z * 0.13f}, {90, 0, 0}, {size.x * 0.6f, size.z * 0.18f, 2.4f}},
        {"Left Decal",
         {bounds.min.x - 0.4f, bounds.min.y + size.y * 0.35f, 0},
         {0, 90, 0},
         {size.z * 0.5f, 0.45f, 1.0f}},
        {"Right Decal",
         {bounds.max.x + 0.4f, bounds.min.y + size.y * 0.35f, 0},
         {0, -90, 0},
         {size.z * 0.5f, 0.45f, 1.0f}},
    };
    // Runs parallel to `places`: entry i here receives the decal made from entry i there, so
    // change both in the same order.
    Ref<Zelk_VehicleUpgrade_Decal>* slots[] = {&manager.decalFront, &manager.decalBack, &manager.decalLeft,
                                               &manager.decalRight};
    for (int i = 0; i < 4; ++i) {
        Object& object = manager.Owner().AddChild(places[i].name, places[i].at, Euler(places[i].euler));
        Decal& projector = object.Add<Decal>();
        projector.size = places[i].box;
        projector.drawDistance = 60;
        auto& decal = object.Add<Zelk_VehicleUpgrade_Decal>();
        decal.decalRenderer = projector;
        object.SetActive(false);
        *slots[i] = decal;
    }
    // Copied in order, so an index into the manager's list means the same look as in Decals().
    for (const Look& look : Decals())
        manager.decals.push_back(look.material);
}

void AddNeon(Object& customizer, const Models::CarModel& model) {
    auto& manager = customizer.AddChild("Neons").Add<Zelk_VehicleUpgrade_NeonManager>();
    Object& object = manager.Owner().AddChild("Neon", {0, 0.4f, 0}, Euler(90, 0, 0));
    Decal& projector = object.Add<Decal>();
    const Vec3 size = model.layout.bounds.Size();
    // Turned to look down, the projector has the car's length along its y. The pool reaches 0.8
    // past the car on each side: 1.8 by 4.2 gives 3.4 by 5.8.
    projector.size = {size.x + 1.6f, size.z + 1.6f, 1.2f};
    auto& neon = object.Add<Zelk_VehicleUpgrade_Neon>();
    neon.neonRenderer = projector;
    object.SetActive(false);
    manager._neon = neon;
    for (const Look& look : Neons())
        manager.neons.push_back(look.material);
}

void AddKit(const BuiltVehicle& vehicle, Models::CarKind kind, const Models::CarModel& model) {
    auto& customizer = vehicle.AddPart<Zelk_Customizer>("Customizer");
    // One save for each kind, so the upgrades of one car do not turn up on another.
    customizer.saveFileName = SaveName(kind);
    // The showroom saves what is paid for, and the start of a scene what is on the car: a preview is not kept.
    customizer.autoSave = false;
    // Applied as the car is made, so that the showroom's figures read the upgraded car from its first frame on.
    customizer.initializeMethod = Zelk_Customizer::InitializeMethod::Awake;
    Object& kit = customizer.Owner();
    AddPaint(kit, model);
    kit.AddChild("Wheels").Add<Zelk_VehicleUpgrade_WheelManager>();
    AddUpgrades(kit);
    AddSpoilers(kit, model);
    AddSirens(kit, model);
    kit.AddChild("Handling").Add<Zelk_VehicleUpgrade_CustomizationManager>();
    AddDecals(kit, model);
    AddNeon(kit, model);
}

}  // namespace

const std::vector<Look>& Decals() {
    // Made at the first call and kept, so all cars share these materials and the textures are
    // drawn once. The ink is written twice, in the material and as the look's own colour, and the
    // two have to be changed together.
    static const std::vector<Look> decals = {
        {"decal_stripes", Sticker(Stripes, Colors::White), Colors::White},
        {"decal_checker", Sticker(Checker, Color::Hex(0x202020)), Color::Hex(0x202020)},
        {"decal_flames", Sticker(Flames, Color::Hex(0xff7a1a)), Color::Hex(0xff7a1a)},
        {"decal_star", Sticker(Star, Color::Hex(0xffd23a)), Color::Hex(0xffd23a)},
    };
    return decals;
}

const std::vector<Look>& Neons() {
    // Kept after the first call like the decals, and here too the colour appears twice in each
    // entry.
    static const std::vector<Look> neons = {
        {"neon_ice", NeonLight(Color::Hex(0x40c8ff)), Color::Hex(0x40c8ff)},
        {"neon_violet", NeonLight(Color::Hex(0xb050ff)), Color::Hex(0xb050ff)},
        {"neon_lime", NeonLight(Color::Hex(0x70ff50)), Color::Hex(0x70ff50)},
        {"neon_amber", NeonLight(Color::Hex(0xffa020)), Color::Hex(0xffa020)},
    };
    return neons;
}

std::string TemplateName(Models::CarKind kind) {
    return std::string("Vehicles/Showroom/") + ToText(kind);
}

// Upgrades are saved under this name, so with another text a car would no longer find what was
// saved before.
std::string SaveName(Models::CarKind kind) {
    return std::string("Showroom_") + ToText(kind);
}

// Coupe gives "car_coupe".
std::string NameKey(Models::CarKind kind) {
    return "car_" + ToLower(ToText(kind));
}

BuiltVehicle BuildCar(Object& root, Models::CarKind kind) {
    // The saloon's file comes first as the base, and the car's own follows so that its values win.
    std::vector<std::string> figures{"vehicles/saloon.json"};
    if (const char* own = EntryOf(kind).figures)
        figures.emplace_back(own);
    const CatalogueCar car = BuildCatalogueCar(root, kind, std::move(figures));
    // The kit is sized from the model and added to the built vehicle, so it can only follow
    // BuildCatalogueCar.
    AddKit(car.vehicle, kind, car.model);
    root.Add<Pelto_Player>();
    return car.vehicle;
}

void RegisterCatalogue() {
    for (const Entry& entry : Catalogue)
        Resources::RegisterTemplate(TemplateName(entry.kind),
                                    [kind = entry.kind](Object& root) { BuildCar(root, kind); });

    // This maker loads the car templates registered above. It lists the controllers of the
    // templates themselves, in the order of Catalogue.
    Resources::Register<Pelto_PlayerVehicles>(Pelto_PlayerVehicles::ResourceName, [] {
        auto catalogue = std::make_shared<Pelto_PlayerVehicles>();
        for (const Entry& entry : Catalogue) {
            Pelto_PlayerVehicles::PlayerVehicle vehicle;
            vehicle.vehicle = Resources::LoadTemplate(TemplateName(entry.kind))->Require<Zelk_CarController>();
            vehicle.price = entry.price;
            catalogue->AddNewVehicle(vehicle);
        }
        return catalogue;
    });
    Resources::Register<Zelk_ChangableWheels>("Zelk_ChangableWheels", [] {
        auto wheels = std::make_shared<Zelk_ChangableWheels>();
        for (const Models::WheelStyle style : WheelStyles)
            wheels->wheels.push_back({AddWheelTemplate(style)});
        return wheels;
    });
    // Takes its wheels from the resource above and creates none, so both lists hold the same
    // templates at the same index. Zelk_ChangableWheels has to be registered when this runs.
    Resources::Register<Pelto_ChangableWheels>(Pelto_ChangableWheels::ResourceName, [] {
        auto wheels = std::make_shared<Pelto_ChangableWheels>();
        for (const auto& entry : Zelk_ChangableWheels::Instance()->wheels)
            wheels->wheels.push_back({entry.wheel});
        return wheels;
    });
}

}  // namespace Tavrin::Content::Showroom
