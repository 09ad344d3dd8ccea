/*
 * Builds the menu's view from procedural shapes: snowy ground with tyre tracks, firs, a garage, a
 * saloon and a turning wind wheel, under the root that the caller passes. The functions that
 * return a Shape only make geometry; the Add functions turn it into models and lights at a pose.
 * The poses of the garage and the car are shared constants, so moving the car also moves its
 * tracks and the shade beneath it. The wind wheel is added last, after the rest has been marked
 * static, because its blades turn.
 */
#include "content/scenes/MenuBackdrop.h"

#include "content/models/CarModel.h"
#include "content/models/Lettering.h"
#include "content/town/props/Kit.h"
#include "engine/geometry/Shapes.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/visuals/Rotate.h"

using namespace engine;
using namespace engine::Shapes;

namespace Tavrin::Content {

using namespace Models;

namespace {

constexpr Vec3 GarageAt{6, 0, 7.5f};
constexpr float GarageHeading = 24;
constexpr Vec3 CarAt{2.4f, 0, -1.2f};
constexpr float CarHeading = 232;

constexpr Vec2 YardCenter{3, 1};
constexpr float YardRadius = 9;

constexpr float WallHalfWidth = 3.4f;
constexpr float WallHeight = 2.9f;
constexpr float RidgeHeight = 4.7f;
constexpr float GarageDepth = 7;

constexpr Color LampLight = Color::Hex(0xffb866);
constexpr Surface BarnRed = Coat(0x8e3b30);

// The land

/// Level in the yard; drifts around it, and hills beyond.
float GroundHeight(Vec2 at) {
    // Distances count from the yard's center. The drifts start at 9 m and have their full height
    // at 13 m; the hills start at 30 m and are full at 140 m. The car and its patch of ground lie
    // well inside the 9 m, where the height is 0.
    const float distance = Distance(at, YardCenter);
    const float drifts =
        (0.15f + 0.7f * Noise(at.x * 0.22f + 40, at.y * 0.22f + 40)) * InverseLerp(0, 4, distance - YardRadius);
    const float hills = 24 * Noise(at.x * 0.016f + 7, at.y * 0.016f + 3) * SmoothStep(0, 1, (distance - 30) / 110);
    return drifts + hills;
}

Shape Ground() {
    // Cubing crowds the vertices near the camera.
    const auto spread = [](float share) { return 12 * (2 * share - 1) + 190 * std::pow(2 * share - 1, 3.f); };
    // With 72 cells a side, a cell is about 0.33 m wide in the middle and about 16 m at the rim,
    // and the sheet reaches 202 m from the yard's center each way.
    Shape ground = Sheet(72, 72, [&](float u, float v) {
        const Vec2 at = YardCenter + Vec2(spread(u), spread(v));
        return Vec3(at.x, GroundHeight(at), at.y);
    });
    // A finer patch takes the shade under the car.
    ground += Sheet(24, 40, [](float u, float v) {
                  // Cells of about 17 cm, because the shade is set per vertex and the main sheet
                  // is too coarse for it. The patch lies 5 mm above the level yard so that the two
                  // surfaces don't flicker through each other.
                  return Vec3(4 * u - 2, 0.005f, 7 * v - 3.5f);
              }).Place({CarAt, Euler(0, CarHeading, 0)});
    return ground.Paint(Palette::Snow).Mottle(0.05f, 1.5f);
}

/// From the garage's door to under the car.
Shape TyreTracks() {
    // The door is on the garage's -z side, so the way out is Back turned by the garage's heading.
    // The path then swings round to a point 3.2 m behind the car and lines up with it, as if the
    // car had been driven there.
    const Vec3 out = Euler(0, GarageHeading, 0) * Axis::Back;
    const Vec3 ahead = Euler(0, CarHeading, 0) * Axis::Forward;
    const Path way =
        Rounded(Path{GarageAt, GarageAt + out * 3.f, CarAt - ahead * 3.2f, CarAt + ahead * 1.2f}, 2.5f, 10);
    Shape tracks;
    for (const float side : {-0.67f, 0.67f}) {
        std::vector<Path> rows;
        for (std::size_t i = 1; i < way.size(); ++i) {
            // Up crossed with the direction of travel points to the right. Each row is the width
            // of one tyre, 0.22 m, centered 0.67 m to the side of the path. Two neighbouring
            // points of the path must not coincide, or there is no direction to normalize.
            const Vec3 right = Normalized(Cross(Axis::Up, way[i] - way[i - 1]));
            rows.push_back({way[i - 1] + right * (side - 0.11f), way[i - 1] + right * (side + 0.11f)});
        }
        tracks += Skin(rows).Facing(Axis::Up);
    }
    // Higher than the 5 mm patch under the car, so the tracks show on top of it.
    return tracks.Move(0, 0.012f, 0).Paint(Coat(0xb4c0d6));
}

// Turns the vertex into the car's frame and measures how far it is outside a 1.1 by 3.4 m
// rectangle; inside, the distance is 0 and the shade is deepest. A point 1.25 m to the car's side
// is 0.7 m outside and keeps its color. Positions must be in the root's frame, as CarAt is.
Color ShadedUnderCar(const Shape::Vertex& vertex) {
    const Vec3 fromCar = Euler(0, -CarHeading, 0) * (vertex.position - CarAt);
    const float outside = Length(glm::max(glm::abs(Vec2(fromCar.x, fromCar.z)) - Vec2(0.55f, 1.7f), Vec2(0)));
    return vertex.color.Shaded(SmoothStep(0.3f, 1, outside / 0.7f));
}

Shape Forest() {
    const Shape nearFir = Town::Props::SnowyFir(6, 8);
    const Shape farFir = Town::Props::SnowyFir(3, 5);
    // The fixed seed gives the same forest on every build. Adding, removing or reordering draws in
    // the loop changes all the trees that follow.
    Random random(7);
    Shape forest;
    for (int i = 0; i < 300; ++i) {
        // The power crowds the trees towards the yard: a draw of 0.5 gives about 50 m, not the 71
        // m of an even spread. Nothing stands nearer than 16 m, and the bearings keep to the +z
        // side, which the camera looks at.
        const float distance = 16 + 110 * std::pow(random.Value(), 1.7f);
        const Vec3 way = Euler(0, random.Range(-75, 70), 0) * Axis::Forward;
        const Vec2 at = YardCenter + Vec2(way.x, way.z) * distance;
        const float height = random.Range(5, 10);
        // Beyond 40 m the simpler fir will do. The trunk is sunk 0.2 m so that its foot doesn't
        // hang over sloping ground.
        forest.Add(distance < 40 ? nearFir : farFir, {at.x, GroundHeight(at) - 0.2f, at.y},
                   Euler(0, random.Range(0, 360), 0), height);
    }
    return forest;
}

// The garage. Its front wall stands at z = 0.

Shape Walls() {
    const Contour gable{{-WallHalfWidth, 0},
                        {-WallHalfWidth, WallHeight},
                        {0, RidgeHeight},
                        {WallHalfWidth, WallHeight},
                        {WallHalfWidth, 0}};
    Shape walls = Extrude(gable, GarageDepth).Move(0, 0, GarageDepth / 2).Paint(BarnRed);

    for (const float x : Spaced(-3.1f, 3.1f, 18)) {
        // The batten ends at the slope of the gable: 4.7 m at the middle, about 3.06 m at x = 3.1.
        const float top = Lerp(RidgeHeight, WallHeight, Abs(x) / WallHalfWidth);
        walls += BoxBetween({x - 0.03f, 0, -0.03f}, {x + 0.03f, top, 0}).Paint(BarnRed.Shaded(0.75f));
    }
    walls += Box({0.06f, WallHeight, 0.06f})
                 .Move(WallHalfWidth, WallHeight / 2, 0.35f)
                 .Row(19, {0, 0, 0.35f})
                 .MirrorCopyX()
                 .Paint(BarnRed.Shaded(0.75f));
    walls += Box({0.2f, WallHeight, 0.2f}, 0.02f)
                 .Move(WallHalfWidth - 0.05f, WallHeight / 2, 0.04f)
                 .MirrorCopyX()
                 .Paint(Palette::White);
    // Subdivided first, so that the tall faces have vertices near the ground for the darkening to
    // work on.
    return walls.Subdivide(0.8f).DarkenBelow(1.2f, 0.7f);
}

// One slope is built flat with x running down it, tilted onto the line from ridge to eave and
// centered between them. The icicles are added before the mirroring, so both slopes carry the same
// ones.
Shape Roof() {
    const Vec3 ridge{0, RidgeHeight + 0.05f, GarageDepth / 2};
    const Vec3 eave{WallHalfWidth + 0.55f, WallHeight - 0.24f, GarageDepth / 2};
    const float length = Distance(ridge, eave);
    const Quat slope = FromToRotation(Axis::Right, eave - ridge);

    Shape half = Box({length, 0.16f, GarageDepth + 0.9f}, 0.02f).Paint(Palette::White);
    half += RoundedBox({length + 0.25f, 0.36f, GarageDepth + 1.1f}, 0.17f).Move(0, 0.24f, 0).Paint(Palette::Snow);
    Shape roof = half.Place({(ridge + eave) / 2.f, slope});

    Random random(3);
    for (const float share : Spaced(0.2f, 0.98f, 13)) {
        // The roof's front edge is at z = -0.45, and the icicles hang from z = -0.42, just behind
        // it.
        const Vec3 root = Lerp(ridge, eave, share) - Vec3(0, 0.06f, GarageDepth / 2 + 0.42f);
        roof += Cone(0.03f, 0, random.Range(0.12f, 0.42f), 5)
                    .Turn(180, 0, 0)
                    .Move(root)
                    .Paint(Coat(0xd6ecff, Finish::Gloss));
    }
    return roof.MirrorCopyX();
}

/// Facing -z.
Shape LitWindow(Vec2 size) {
    Shape window = Box({size.x + 0.14f, size.y + 0.14f, 0.1f}, 0.01f).Paint(Palette::White);
    // For a width of 1.2 each pane spans 0.02 to 0.6 from the middle, which leaves a 4 cm bar of
    // the frame between them. The panes sit 5 mm in front of the frame's face.
    window +=
        Card({size.x / 2 - 0.02f, size.y}).Move(size.x / 4 + 0.01f, 0, -0.055f).MirrorCopyX().Paint(Palette::WarmLight);
    return window;
}

// Only the leaf on the +x side is built, with its post and half of the lintel. It starts 1 cm from
// the middle, so mirroring leaves a 2 cm gap between the leaves, while the lintel starts at 0 and
// closes up.
Shape Doors() {
    Shape leaf = BoxBetween({0.01f, 0, -0.09f}, {1.7f, 2.4f, 0}, 0.015f).Paint(Palette::Timber.Shaded(0.8f));
    leaf += Box({1.62f, 0.12f, 0.05f}, 0.01f).Move(0.855f, 0.14f, -0.11f).Row(2, {0, 1.3f, 0}).Paint(Palette::White);
    leaf += Beam({0.1f, 0.2f, -0.105f}, {1.6f, 1.38f, -0.105f}, {0.04f, 0.11f}).Paint(Palette::White);
    leaf.Add(LitWindow({1.2f, 0.5f}), {0.855f, 1.93f, -0.08f});
    leaf += BoxBetween({1.7f, 0, -0.12f}, {1.86f, 2.4f, 0}, 0.01f).Paint(Palette::White);
    leaf += BoxBetween({0, 2.4f, -0.12f}, {1.86f, 2.55f, 0}).Paint(Palette::White);
    return leaf.Subdivide(0.6f).MirrorCopyX();
}

Shape SignBoard() {
    Shape sign = Box({2.5f, 0.6f, 0.08f}, 0.02f).Paint(Coat(0x1f2f45));
    sign += Lettering("GARAGE", 0.34f).Move(0, 0, -0.045f).Paint(Palette::WarmLight);
    sign += RoundedBox({2.55f, 0.09f, 0.16f}, 0.04f).Move(0, 0.33f, 0).Paint(Palette::Snow);
    return sign;
}

Shape Clutter() {
    // Each tyre is shifted by 1.5 cm and raised by 19 cm. The fourth is thus at x = 2.645 with its
    // top at 0.77, which is where the cap of snow is put; change the row and the cap must follow.
    Shape clutter = Torus(0.24f, 0.1f, 14, 6).Move(2.6f, 0.1f, -0.6f).Row(4, {0.015f, 0.19f, 0}).Paint(Palette::Rubber);
    clutter += Sphere(0.31f, 10).Scale({1, 0.4f, 1}).Move(2.645f, 0.77f, -0.6f).Paint(Palette::Snow);
    clutter += Cylinder(0.29f, 0.88f, 14, 0.02f).Move(-2.7f, 0.44f, -0.55f).Paint(Palette::Blue);
    clutter += Sphere(0.3f, 10).Scale({1, 0.4f, 1}).Move(-2.7f, 0.9f, -0.55f).Paint(Palette::Snow);
    clutter +=
        Sphere(1, 12).Scale({1.1f, 0.6f, 3.8f}).Move(WallHalfWidth + 0.4f, 0, 3).MirrorCopyX().Paint(Palette::Snow);
    return clutter;
}

// The position is in the parent's frame: the garage's for its two lanterns, the root's for the
// lamp by the car.
void AddLamp(Object& parent, Vec3 position, float intensity, float range) {
    auto& light = parent.AddChild("Lamp", position).Add<Light>();
    light.color = LampLight;
    light.intensity = intensity;
    light.range = range;
}

void AddGarage(Object& scenery) {
    Shape garage = Walls();
    garage += Roof();
    garage += Doors();
    garage += Clutter();
    garage.Add(SignBoard(), {0, 3.15f, -0.08f});
    for (const float z : {2.f, 4.8f})
        garage.Add(LitWindow({1.2f, 0.8f}), {-WallHalfWidth - 0.02f, 1.8f, z}, Euler(0, 90, 0));

    Shape lantern = Sphere(0.1f, 10).Paint(Palette::WarmLight);
    lantern += Cone(0.2f, 0.03f, 0.13f).Move(0, 0.04f, 0).Paint(Palette::Black);
    lantern += Rod({0, 0.16f, 0}, {0, 0.16f, 0.3f}, 0.02f).Paint(Palette::Black);
    garage += lantern.Move(2.5f, 2.25f, -0.3f).MirrorCopyX();

    Object& object = AddModel(scenery, "Garage", garage, {GarageAt, Euler(0, GarageHeading, 0)}).Owner();
    // In front of the lanterns, which hang at z = -0.3, so that the light falls back on the wall
    // as well as on the yard.
    for (const float x : {-2.5f, 2.5f})
        AddLamp(object, {x, 2.2f, -0.9f}, 1.6f, 8);
}

void AddWindWheel(Object& scenery) {
    constexpr Vec3 Hub{0, 6.2f, -0.3f};

    Shape mast = Rod({0.7f, 0, 0.7f}, {0.05f, Hub.y, 0.05f}, 0.045f, 5);
    for (const float y : {1.4f, 2.8f, 4.2f}) {
        const float reach = Lerp(0.7f, 0.05f, y / Hub.y);
        mast += Rod({reach, y, reach}, {-reach, y, reach}, 0.025f, 4);
    }
    // These calls change the mast in place. Ring comes first so that the leg and its braces are
    // repeated on four sides but the axle is not.
    mast.Ring(4).Add(Rod(Hub, Hub + Axis::Forward * 1.4f, 0.06f)).Paint(Palette::Iron);

    Shape blades = Box({0.24f, 0.75f, 0.02f}).Turn(0, 25, 0).Move(0, 0.68f, 0).Ring(12, Axis::Forward);
    blades += Torus(0.6f, 0.02f, 16, 4).Add(Sphere(0.14f, 8)).Turn(90, 0, 0);

    Object& tower = AddModel(scenery, "Wind Wheel", mast, {{1.6f, 0, 13}, Euler(0, -20, 0)}).Owner();
    // Marked before the blades are added, so that they are left out and can turn.
    MarkStatic(tower);
    AddModel(tower, "Blades", blades.Paint(Palette::White), {Hub}).Owner().Add<Rotate>().rotateZSpeed = -35;
}

// The car

Model SwitchedOn(const CarLamp& lamp) {
    // A copy of the lamp's usual material, so that switching on the emission doesn't light up
    // other models that share it.
    auto lit = MakeMaterial(*MaterialFor(lamp.kind));
    lit->emissionEnabled = true;
    return lamp.model.With(lamp.kind, lit);
}

void AddHeadlights(Object& car, const CarLayout& layout) {
    // One wide beam from the car's middle line stands for both headlamps, tipped 12 degrees down
    // to the snow.
    auto& beam = car.AddChild("Headlights", {0, layout.headlamp.y, layout.headlamp.z}, Euler(12, 0, 0)).Add<Light>();
    beam.kind = LightKind::Spot;
    beam.color = Color::Hex(0xffc880);
    beam.intensity = 2.2f;
    beam.range = 14;
    beam.spotAngle = 85;
}

void AddSaloon(Object& root) {
    const CarModel& saloon = CarModelOf(CarKind::Saloon);
    Object& car = root.AddChild("Saloon", CarAt, Euler(0, CarHeading, 0));
    AddModel(car, "Body", saloon.body);
    AddModel(car, "Cabin", saloon.cabin);
    AddModel(car, "Steering Wheel", saloon.steeringWheel, saloon.steeringWheelPose);
    for (const CarPanel& panel : saloon.panels)
        AddModel(car, panel.name, panel.model, {panel.hinge});
    for (const CarLamp& lamp : saloon.lamps)
        AddModel(car, "Lamp", lamp.kind == Finish::Headlamp ? SwitchedOn(lamp) : lamp.model, {lamp.position});
    for (const Vec3& center : saloon.layout.wheels)
        AddModel(car, "Wheel", saloon.wheel[center.x > 0], {center, Euler(0, center.z > 0 ? 18 : 0, 0)});
    AddHeadlights(car, saloon.layout);
    AddLamp(root, CarAt + Vec3(1.5f, 3.2f, -2), 1.1f, 8);  // out of the picture: it lifts the car from the dusk
}

}  // namespace

void AddMenuBackdrop(Object& root) {
    // Recolored after the tracks are added, so that the car's shade falls on them too.
    AddModel(root, "Ground", Ground().Add(TyreTracks()).Recolor(ShadedUnderCar));
    AddModel(root, "Forest", Forest());
    AddGarage(root);
    AddSaloon(root);
    MarkStatic(root);
    AddWindWheel(root);
}

}  // namespace Tavrin::Content
