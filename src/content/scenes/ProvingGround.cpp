/*
 * Builds a walled field for trying out cars: strips of different ground, a long straight, woods, a
 * trailer, a crash wall and service stations. The Patches table is the one source for what is
 * seen, what is driven on and where cars start, through ShowPatch, AddSurfaces and StartOn.
 * BuildScene puts up the place first, then the manager, camera and screens, then the things to
 * use, and last the saloon on the asphalt's start. One Random passes through all the scenery in
 * turn, so the order of those calls decides where the trees stand.
 */
#include "content/scenes/ProvingGround.h"

#include "content/models/Lettering.h"
#include "content/models/Model.h"
#include "content/screens/driving/VehicleOptions.h"
#include "content/screens/driving/VehicleScreen.h"
#include "content/screens/kit/Buttons.h"
#include "content/screens/kit/Panels.h"
#include "content/vehicles/CatalogueCars.h"
#include "content/vehicles/SaloonVehicle.h"
#include "content/vehicles/Stations.h"
#include "content/vehicles/Telemetry.h"
#include "content/vehicles/TrailerVehicle.h"
#include "content/vehicles/VehicleCamera.h"
#include "engine/geometry/Shapes.h"
#include "engine/geometry/Textures.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Snowfall.h"
#include "foundation/visuals/ShowFPS.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle/damage/Zelk_Damage.h"
#include "vehicle/trailer/Zelk_TransportOnTrigger.h"
#include "vehicle/triggers/Zelk_Triggers.h"

using namespace engine;
using namespace engine::Shapes;
namespace Palette = Tavrin::Models::Palette;

namespace Tavrin::Content::ProvingGround {
namespace {

/// A rectangle of one ground, in x and z.
struct Patch {
    Ground ground;
    Rect area;
    // In world x and z, not measured from the area's corner.
    Vec2 start;
    std::uint32_t dark;
    std::uint32_t light;
    float smoothness = 0;
};

constexpr Rect Field{{-130, -110}, {130, 1900}};
constexpr float StraightEnd = 1860;
constexpr float DeepSnowLevel = -0.03f;  ///< the other grounds lie on it, at 0
constexpr float StretchLength = 200;     ///< scenery is merged by the stretch

// StartOn finds a patch by its ground, and takes the first that matches. Deep snow covers the
// whole field and the others lie on it; they meet at their edges but don't overlap, which matters
// because all of them have their top at 0.
constexpr Patch Patches[] = {
    {Ground::DeepSnow, Field, {60, 300}, 0xdde5f3, 0xf7f9fd},
    {Ground::Asphalt, {{-8, -40}, {8, StraightEnd}}, {3, -20}, 0x44474e, 0x5c6068},
    {Ground::PackedSnow, {{8, -40}, {120, 160}}, {Junction.x - 3, -30}, 0xb9c3d4, 0xe2e8f2},
    {Ground::Ice, {{-120, -40}, {-8, 160}}, {-60, -30}, 0x7fa9c6, 0xb7d5e6, 0.85f},
    {Ground::Concrete, {{-40, -90}, {40, -40}}, {0, -80}, 0x80868f, 0x9ba1aa},
};

Vec3 OnGround(Vec2 point, float height = 0) {
    return {point.x, height, point.y};
}

float LevelOf(const Patch& patch) {
    return patch.ground == Ground::DeepSnow ? DeepSnowLevel : 0;
}

// The two corners may be given in any order: the box is centered between them and its size is made
// positive. It adds a collider and nothing to see.
BoxCollider& AddSolid(Object& parent, std::string name, Vec3 corner, Vec3 oppositeCorner) {
    return AddBoxCollider(parent.AddChild(std::move(name), (corner + oppositeCorner) / 2.f),
                          glm::abs(oppositeCorner - corner));
}

void ShowPatch(Object& place, const Patch& patch) {
    constexpr float BeyondWalls = 400;
    // Deep snow is drawn 400 m past the field on each side, 1060 by 2810 m in all, so that its
    // edge isn't seen beyond the banks. Its collider in AddSurfaces keeps to the field.
    const Vec2 size = patch.area.Size() + Vec2(patch.ground == Ground::DeepSnow ? 2 * BeyondWalls : 0);
    const Shape sheet = Sheet(CeilToInt(size.x / 50), CeilToInt(size.y / 50), [&](float u, float v) {
        return OnGround(patch.area.Center() + Vec2(u - 0.5f, v - 0.5f) * size, LevelOf(patch));
    });
    // Mapped by world position, so the speckles have the same size on a patch of any size.
    const auto material = MakeMaterial({.texture = Textures::Speckled(Color::Hex(patch.dark), Color::Hex(patch.light)),
                                        .textureScaleOffset = {0.12f, 0.12f, 0, 0},
                                        .worldMapped = true,
                                        .smoothness = patch.smoothness});
    AddRenderer(place.AddChild(ToText(patch.ground)), std::make_shared<Mesh>(sheet.Build()), material).castShadows =
        false;
}

// Three tiers with radii of 2.6, 1.9 and 1.2 m, starting at 1.5, 3.7 and 5.9 m. Where the snow
// starts, the needles have narrowed to about 0.68 of the tier's radius, so snow at 0.74 shows
// outside them.
Shape Fir() {
    Shape fir = Cone(0.3f, 0.2f, 2, 5).Paint(Palette::Bark);
    for (const float tier : {0.f, 1.f, 2.f}) {
        const float radius = 2.6f - 0.7f * tier;
        const float base = 1.5f + 2.2f * tier;
        fir += Cone(radius, 0, 3.8f, 7).Paint(Palette::Needles).Move(0, base, 0);
        fir += Cone(radius * 0.74f, 0, 2.8f, 7).Paint(Palette::Snow).Move(0, base + 1.2f, 0);
    }
    return fir;
}

Shape MarkerPole() {
    return Cone(0.05f, 0.05f, 1.1f, 5)
        .Paint(Palette::White)
        .Add(Cone(0.06f, 0.06f, 0.4f, 5).Paint(Palette::Orange), {0, 1.1f, 0});
}

Shape Signboard(std::string_view text) {
    // The board grows with the number of characters: "CRASH" gives 5 * 0.62 + 0.8 = 3.9 m. The
    // lettering is on the -z face, so a sign is read by someone heading towards +z.
    const float width = 0.62f * text.size() + 0.8f;
    Shape sign = Box({width, 1.3f, 0.1f}, 0.03f).Paint(Palette::Blue).Move(0, 2.6f, 0);
    sign += Box({width + 0.06f, 0.12f, 0.18f}, 0.05f).Paint(Palette::Snow).Move(0, 3.28f, 0);
    sign += Models::Lettering(text, 0.65f).Paint(Palette::White).Move(0, 2.6f, -0.06f);
    return sign += Cone(0.06f, 0.06f, 2, 6).Paint(Palette::Steel).Move(width / 2 - 0.3f, 0, 0).MirrorCopyX();
}

/// A ploughed bank whose inner foot follows the line from one corner of the field to the next, clockwise from above.
Shape Bank(Vec2 from, Vec2 to) {
    // Points out of the field only when the line runs clockwise; the other way round, the bank
    // would lie inside it.
    const Vec3 outward = Cross(Normalized(OnGround(to - from)), Axis::Up);
    return Sheet(4, CeilToInt(Distance(from, to) / 10),
                 [&](float across, float along) {
                     const Vec2 foot = Lerp(from, to, along);
                     // The sine brings the bank down to the ground at both feet, 7 m apart, with
                     // the crest halfway. The noise is taken at the foot's place in the world, so
                     // the banks of two neighbouring stretches have the same height where they
                     // meet.
                     const float height = (1.4f + 1.2f * Noise(foot.x / 13, foot.y / 13)) * std::sin(across * Pi);
                     return OnGround(foot, height + DeepSnowLevel) + outward * (across * 7);
                 })
        .Facing(Axis::Up)
        .Paint(Palette::Snow);
}

/// `count` firs in the area.
Shape Wood(Rect area, int count, Random& random) {
    static const Shape fir = Fir();
    Shape wood;
    for (int i = 0; i < count; ++i) {
        const Vec2 at{random.Range(area.min.x, area.max.x), random.Range(area.min.y, area.max.y)};
        // Drawn in a statement of its own: C++ doesn't fix the order in which a call's arguments
        // are evaluated, so two draws in the call below could swap.
        const float turn = random.Range(0, 360);
        wood.Add(fir, OnGround(at, DeepSnowLevel), Euler(0, turn, 0), random.Range(1.2f, 2.4f));
    }
    return wood;
}

/// The lines, poles and distance board of the straight.
Shape Roadside(float from, float to) {
    const float length = to - from;
    const Shape dash = Card({0.2f, 4}).Turn(90, 0, 0).Paint(Palette::White);
    // Move and Row change the shape they are called on, so they work on a copy of the constant
    // dash. A full stretch of 200 m gets 20 dashes; the last, from 1800 to 1860, gets 6.
    Shape roadside = Shape(dash).Move(0, 0.02f, from + 2).Row(int(length / 10), {0, 0, 10});
    roadside += Card({0.15f, length})
                    .Turn(90, 0, 0)
                    .Paint(Palette::White)
                    .Move(RoadWidth / 2 - 0.6f, 0.02f, from + length / 2)
                    .MirrorCopyX();
    // The row stops one step short of the stretch's end, where the next stretch puts its first
    // pair of poles.
    roadside += MarkerPole().Move(RoadWidth / 2 + 0.5f, 0, from).MirrorCopyX().Row(int(length / 20), {0, 0, 20});
    if (from > 0)
        roadside += Signboard(Format("{0} M", RoundToInt(from))).Move(RoadWidth / 2 + 4, 0, from);
    return roadside;
}

void AddStretch(Object& place, float from, Random& random) {
    constexpr float WoodDepth = 40;
    const float to = from + StretchLength;
    if (from >= 0 && from < StraightEnd)
        Models::AddModel(place, "Roadside", Roadside(from, Min(to, StraightEnd))).drawDistance = 400;
    // The banks are cut off at the field's ends, while the woods fill the whole stretch. The
    // corners are swapped on the right to keep the line clockwise for Bank. Trees start 8 m out,
    // clear of the 7 m bank.
    for (const float side : {-1.f, 1.f}) {
        const float edge = side * Field.max.x;
        const Vec2 near{edge, Max(from, Field.min.y)};
        const Vec2 far{edge, Min(to, Field.max.y)};
        Shape scenery = side < 0 ? Bank(near, far) : Bank(far, near);
        scenery += Wood({{edge + side * 8, from}, {edge + side * WoodDepth, to}}, 45, random);
        Models::AddModel(place, "Wood", scenery).drawDistance = 600;
    }
}

void AddEnds(Object& place, Random& random) {
    const auto& [low, high] = Field;
    Models::AddModel(place, "Near End",
                     Bank({high.x, low.y}, low).Add(Wood({{low.x, low.y - 40}, {high.x, low.y - 8}}, 60, random)));
    Models::AddModel(place, "Far End",
                     Bank({low.x, high.y}, high).Add(Wood({{low.x, high.y + 8}, {high.x, high.y + 40}}, 60, random)));
}

/// Poles mark out two roads that cross.
Shape JunctionPoles() {
    constexpr float Clear = 15;
    // One arm has pairs of poles from 15 to 47 m out. Ring turns it about the origin, so the move
    // to the junction has to come afterwards.
    Shape arm = MarkerPole().Move(RoadWidth / 2, 0, Clear).MirrorCopyX().Row(5, {0, 0, 8});
    return arm.Ring(4).Move(Junction);
}

/// It stands behind the start, so that reversing couples it.
void AddTrailer() {
    Object& trailer = Object::Create("Trailer");
    // The asphalt's start is at z = -20, so the trailer stands at -32, still on the asphalt, which
    // begins at -40.
    trailer.SetPosition(StartOn(Ground::Asphalt).position + Axis::Back * 12.f);
    BuildTrailer(trailer);
}

/// A gate at the far end of the straight that puts a car back on the start.
void AddShortCut() {
    Object& gate = Object::Create("Short Cut");
    // At z = 1880: past the end of the asphalt, but before the wall at 1900, so a car reaches the
    // gate first.
    gate.SetPosition({0, 0, StraightEnd + 20});
    Models::AddModel(gate, "Sign", Signboard("TO START").Move(RoadWidth / 2 + 4, 0, 0));
    AddBoxCollider(gate, {RoadWidth, 8, 4}).SetTrigger(true);
    Object& start = gate.AddChild("Start");
    start.SetPosition(StartOn(Ground::Asphalt).position);
    gate.Add<Zelk_TransportOnTrigger>().transportToHere = start;
}

/// A concrete wall to drive into, at the far side of the concrete apron.
void AddCrashLane() {
    Object& lane = Object::Create("Crash Lane");
    lane.SetPosition(CrashWall);
    constexpr Vec3 Size{20, 1.6f, 1.2f};
    Shape wall = Box(Size, 0.05f).Paint(Palette::Concrete).Move(0, Size.y / 2, 0);
    for (float x = -Size.x / 2 + 1; x < Size.x / 2; x += 2)
        wall += Box({1, 0.3f, 0.04f}, 0)
                    .Paint((int(x) / 2) % 2 ? Palette::Orange : Palette::White)
                    .Move(x, 1.1f, Size.z / 2);
    Models::AddModel(lane, "Wall", wall);
    // The wall's origin is at its foot, so the solid goes on a child raised by half the height.
    AddBoxCollider(lane.AddChild("Solid", {0, Size.y / 2, 0}), Size);
    Models::AddModel(lane, "Sign", Signboard("CRASH").Move(Size.x / 2 + 3, 0, 6));
}

// Looks up the driven car at the moment of the click, so the buttons can be built before there is
// a car and follow a change of car. Without a car, or with one that has no damage part, nothing
// happens.
void ForPlayerDamage(void (Zelk_Damage::*operation)()) {
    Zelk_CarController* car = Zelk_SceneManager::Instance().activePlayerVehicle;
    if (car && car->Damage())
        (car->Damage()->*operation)();
}

/// Store, restore and repair the damage of the car that is driven, and show its figures.
void AddCrashButtons() {
    Object& screen = Kit::AddSafeArea(Kit::AddCanvas("Crash Lane Buttons", 30));
    // Below the gauges in the top left corner.
    Object& row = Kit::AddRow(screen, "Damage", {.at = Kit::Inset(ui::Anchor::TopLeft, {0, 150})});
    // The action is a plain function pointer, so the lambdas passed here can't capture anything.
    const auto add = [&](std::string name, std::string_view icon, void (*act)(Object&)) {
        Kit::AddIconButton(row, std::move(name), {.icon = icon}).Clicked.Author(row, act);
    };
    add("Save Damage", "car", [](Object&) { ForPlayerDamage(&Zelk_Damage::Save); });
    add("Load Damage", "undo", [](Object&) { ForPlayerDamage(&Zelk_Damage::Load); });
    add("Repair", "wrench", [](Object&) { Zelk::Repair(); });
    Object& telemetry = AddTelemetry();
    // The panel is handed over as the handler's argument in place of a capture. Each click flips
    // whether it is active.
    Kit::AddIconButton(row, "Telemetry", {.icon = "chart-line"}).Clicked.Author(telemetry, [](Object& panel) {
        panel.SetActive(!panel.ActiveSelf());
    });
}

/// Fuel and repair under canopies, a spike strip and a slow zone, and a gate that sends a car and its trailer home.
void AddServices() {
    Object& services = Object::Create("Services");
    AddFuelStation(services, {{100, 0, 20}});
    AddRepairStation(services, {{100, 0, 40}});

    Object& spikes = services.AddChild("Spike Strip", SpikeStrip);
    Shape strip = Box({8, 0.06f, 0.5f}, 0.01f).Paint(Palette::Iron).Move(0, 0.03f, 0);
    // Twenty spikes, 0.4 m apart, run from -3.8 to 3.8 and so fill the 8 m strip.
    strip += Cone(0.03f, 0, 0.08f, 4).Paint(Palette::Steel).Move(-3.8f, 0.06f, 0).Row(20, {0.4f, 0, 0});
    Models::AddModel(spikes, "Strip", strip);
    AddBoxCollider(spikes.AddChild("Trigger", {0, 0.5f, 0}), {8, 1, 0.6f}).Owner().Add<Zelk_SpikeStrip>();

    Object& slow = services.AddChild("Slow Zone", SlowZone);
    Models::AddModel(slow, "Sign", Signboard("SLOW").Move(RoadWidth / 2 + 4, 0, 0));
    // 40 m long and centered 20 m ahead, so the zone begins level with the sign.
    AddBoxCollider(slow.AddChild("Trigger", {0, 2, 20}), {RoadWidth, 4, 40}).SetTrigger(true);
    slow.Descendant("Trigger").Add<Zelk_SpeedLimiter>();

    Object& gate = services.AddChild("Teleporter", TeleporterGate);
    Models::AddModel(gate, "Sign", Signboard("HOME").Move(0, 0, 4));
    AddBoxCollider(gate.AddChild("Trigger", {0, 2, 0}), {10, 4, 2}).SetTrigger(true);
    Object& home = gate.AddChild("Spawn Point");
    home.SetPose(StartOn(Ground::Ice).position, {});
    // The lookup goes by name, so it must match the name given to the child above.
    gate.Descendant("Trigger").Add<Zelk_Teleporter>().spawnPoint = home;
}

}  // namespace

// The ground must have a row in Patches, because the search result is used without a check. The
// height is the patch's own, so a start in deep snow is 3 cm lower. The rotation is left at its
// default.
Pose StartOn(Ground ground) {
    const Patch& patch = *std::ranges::find(Patches, ground, &Patch::ground);
    return {OnGround(patch.start, LevelOf(patch))};
}

void AddSurfaces() {
    constexpr float Thickness = 5;
    constexpr float WallHeight = 30;
    Object& surfaces = Object::Create("Surfaces");
    // The solid of deep snow runs on beneath the others. Their tops are 3 cm higher, so a car on
    // them touches their material and not the snow's.
    for (const Patch& patch : Patches) {
        AddSolid(surfaces, ToText(patch.ground), OnGround(patch.area.min, -Thickness),
                 OnGround(patch.area.max, LevelOf(patch)))
            .SetMaterial(GroundMaterial(patch.ground));
    }
    // The walls stand just outside the field, 5 m thick and 30 m high, and have no model. All four
    // run the full outer length, so they overlap at the corners and leave no gap.
    const Vec3 low = OnGround(Field.min - Thickness, -Thickness);
    const Vec3 high = OnGround(Field.max + Thickness, WallHeight);
    AddSolid(surfaces, "Left Wall", low, {Field.min.x, high.y, high.z});
    AddSolid(surfaces, "Right Wall", {Field.max.x, low.y, low.z}, high);
    AddSolid(surfaces, "Near Wall", low, {high.x, high.y, Field.min.y});
    AddSolid(surfaces, "Far Wall", {low.x, low.y, Field.max.y}, high);
}

void AddPlace() {
    AddSurfaces();
    Object& weather = Object::Create("Weather");
    weather.Add<Environment>();
    weather.Add<Snowfall>().material = MakeMaterial({.intensity = 0.6f});

    Object& place = Object::Create("Proving Ground");
    for (const Patch& patch : Patches)
        ShowPatch(place, patch);
    Random random(5);
    // Starts at -200 to cover the field's near part, which reaches back to -110, and makes 11
    // stretches, the last from 1800.
    for (float from = -StretchLength; from < Field.max.y; from += StretchLength)
        AddStretch(place, from, random);
    AddEnds(place, random);
    Models::AddModel(place, "Junction", JunctionPoles());
    Models::AddModel(place, "Signs", Signboard("ICE").Move(-12, 0, 8).Add(Signboard("SNOW"), {12, 0, 8}));
    // Comes last so that all the scenery added to the place is there to be marked.
    MarkStatic(place);
}

/// The proving ground is where a car is tried out, so it says how smoothly it runs: in the corner beside the options
/// button.
void AddFrameRateLabel() {
    auto& label = Object::Create("Frame Rate").Add<ShowFPS>();
    label.textAnchor = ShowFPS::FPSTextPosition::UpperRight;
    label.fpsTextColor = ShowFPS::FPSColor::White;
    label.fpsType = ShowFPS::FPSType::FPS;
}

void BuildScene() {
    AddPlace();
    Object::Create("Zelk_SceneManager").Add<Zelk_SceneManager>();
    AddVehicleCamera(Object::Create("Camera Rig"));
    AddVehicleOptions(AddVehicleScreen());
    AddFrameRateLabel();
    AddTrailer();
    AddShortCut();
    AddCrashLane();
    AddCrashButtons();
    AddServices();
    const Pose start = StartOn(Ground::Asphalt);
    Resources::LoadTemplate(CatalogueTemplate(Models::CarKind::Saloon))
        ->Instantiate(start.position, start.rotation)
        .SetName("Saloon");
}

}  // namespace Tavrin::Content::ProvingGround
