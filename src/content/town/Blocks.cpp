#include "content/town/Blocks.h"

#include "content/models/Lettering.h"
#include "content/town/Landscape.h"
#include "content/town/Placing.h"
#include "content/town/RoadNetwork.h"
#include "content/town/props/Kit.h"
#include "content/town/props/Signs.h"

using namespace engine;
using namespace engine::Shapes;
using namespace Tavrin::Models;

namespace Tavrin::Town {
namespace {

/// From a road's centre line to the front of what stands along it: past the banks and any bend.
constexpr float Setback = 27;
/// Along a road, what is this near a junction's centre stays clear.
constexpr float CornerClear = 36;
constexpr float Ground = -0.1f;  ///< the valley floor, between the roads
constexpr float Footing = 0.6f;  ///< how far walls reach below it, so that nothing floats over a drift
constexpr float BuildingCell = 100, BuildingsSeenFrom = 520;
constexpr float TreeCell = 160, TreesSeenFrom = 300;
/// From each distance on, in metres, the buildings' detail finer than the cell merges: a cell stays near a pixel at
/// the default quality. A tree has too few corners to lose any.
constexpr std::pair<float, float> BuildingCells[] = {{150, 0.3f}};

constexpr std::array WoodColors{Coat(0x8e3b30), Coat(0x9c7a3c), Coat(0x4f6b7a),
                                Coat(0x6b4a35), Coat(0x5d7a55), Coat(0xa8654a)};
constexpr std::array RenderColors{Coat(0xc9bfa8), Coat(0xb8a48a), Coat(0xa9b3b8), Coat(0xd0b48f)};
constexpr Surface Slate = Coat(0x3b4048);
constexpr Surface DarkGlass = Coat(0x32465e, Finish::Glass);
constexpr Surface Ice = Coat(0x9cc3df, Finish::Gloss);

enum class Face { Houses, Works, Park, Flats };

struct Block {
    int corner;  ///< the junction at its south-west
    Face face;
};

/// The south-west block is home, by the workshop; the works lie along Foundry Street; the park is the one with the lot
/// on Park Street; the flats face the avenue.
constexpr std::array Blocks{Block{0, Face::Houses}, Block{1, Face::Works}, Block{3, Face::Park}, Block{4, Face::Flats}};

// Buildings. Each stands on y = 0 with its front to -z, centred in x and z.

/// A slab of snow with softened edges.
Shape SnowSlab(Vec3 size, float softness) {
    return Box(size, softness);
}

/// A pane with its frame, facing -z. Most are lit at dusk.
Shape Window(Vec2 size, bool lit) {
    Shape window = Box({size.x + 0.16f, size.y + 0.16f, 0.12f}).Paint(Palette::White);
    return window += Card(size).Facing(Axis::Back).Move(0, 0, -0.065f).Paint(lit ? Palette::WarmLight : DarkGlass);
}

/// Two pitched halves with snow on top, over walls `width` wide and `depth` deep whose eaves are at `eaves`.
Shape PitchedRoof(float width, float depth, float eaves, float ridge, Surface tiles) {
    const Vec3 top{0, ridge + 0.05f, 0};
    const Vec3 edge{width / 2 + 0.5f, eaves - 0.3f, 0};
    const float length = Distance(top, edge);
    Shape half = Box({length, 0.16f, depth + 0.8f}, 0.02f).Paint(tiles);
    half += SnowSlab({length + 0.2f, 0.3f, depth + 0.9f}, 0.14f).Move(0, 0.2f, 0).Paint(Palette::Snow);
    return half.Place({(top + edge) / 2.f, FromToRotation(Axis::Right, edge - top)}).MirrorCopyX();
}

Shape WoodenHouse(Random& random) {
    const float width = random.Range(7, 10);
    const float depth = random.Range(7, 9);
    const float eaves = random.Value() < 0.4f ? 5.6f : 3.2f;
    const float ridge = eaves + width * 0.34f;
    const Surface wall = Props::AnyOf(WoodColors, random);

    const Contour gable{
        {-width / 2, -Footing}, {-width / 2, eaves}, {0, ridge}, {width / 2, eaves}, {width / 2, -Footing}};
    Shape house = Extrude(gable, depth).Paint(wall);
    for (const float y : Spaced(0.3f, eaves - 0.3f, int(eaves / 0.45f)))
        house += Box({width + 0.04f, 0.05f, depth + 0.04f}).Move(0, y, 0).Paint(wall.Shaded(0.78f));
    house += Box({0.22f, eaves + Footing, 0.22f})
                 .Move(width / 2, (eaves - Footing) / 2, -depth / 2)
                 .MirrorCopyX()
                 .Paint(Palette::White);
    house.DarkenBelow(1.2f, 0.7f);
    house += PitchedRoof(width, depth, eaves, ridge, Slate);

    const int columns = width > 8.5f ? 3 : 2;
    for (int floor = 0; floor < (eaves > 4 ? 2 : 1); ++floor) {
        for (int column = 0; column < columns; ++column) {
            const float x = (column - (columns - 1) / 2.f) * (width / float(columns));
            const bool door = floor == 0 && column == columns / 2;
            if (door) {
                house += BoxBetween({x - 0.55f, 0, -depth / 2 - 0.08f}, {x + 0.55f, 2.1f, -depth / 2}, 0.02f)
                             .Paint(Palette::Timber.Shaded(0.6f));
                house += Box({1.6f, 0.12f, 1}, 0.02f).Move(x, 2.5f, -depth / 2 - 0.45f).Paint(wall.Shaded(0.7f));
                house += SnowSlab({1.7f, 0.18f, 1.1f}, 0.08f).Move(x, 2.62f, -depth / 2 - 0.45f).Paint(Palette::Snow);
            } else {
                house.Add(Window({1.1f, 1.2f}, random.Value() < 0.75f), {x, 1.4f + floor * 2.5f, -depth / 2 - 0.03f});
            }
        }
    }
    for (const float z : {-depth / 4, depth / 4})
        house.Add(Window({1, 1.1f}, random.Value() < 0.5f), {width / 2 + 0.03f, 1.5f, z}, Euler(0, -90, 0));

    const Vec3 flue{width * 0.22f, ridge + 0.9f, depth * 0.15f};
    house += Box({0.6f, ridge - eaves + 1.8f, 0.6f})
                 .Move(flue.x, flue.y - (ridge - eaves + 1.8f) / 2, flue.z)
                 .Paint(Palette::Brick);
    house += SnowSlab({0.7f, 0.16f, 0.7f}, 0.06f).Move(flue + Vec3(0, 0.05f, 0)).Paint(Palette::Snow);
    house += Props::SnowHeap(1.6f, 0.7f).Move(width / 2 + 0.6f, -0.2f, depth * 0.2f);
    return house;
}

/// A floor slab with snow on it, closed by a solid parapet in front and at the sides, standing out from a wall that
/// faces -z. Its slab's underside is at y = 0.
Shape Balcony(Surface wall) {
    constexpr float Width = 2, Reach = 0.9f, Parapet = 0.95f, Thick = 0.08f;
    // The parapet hides the slab's edges and the snow on it from the street, so neither needs a bevel.
    Shape balcony = Box({Width, 0.15f, Reach}).Move(0, 0.075f, -Reach / 2).Paint(wall.Shaded(0.7f));
    balcony += Box({Width - 2 * Thick, 0.12f, Reach - Thick}).Move(0, 0.2f, -(Reach - Thick) / 2).Paint(Palette::Snow);
    const Surface panel = wall.Shaded(0.86f);
    balcony += BoxBetween({-Width / 2, 0.15f, -Reach}, {Width / 2, 0.15f + Parapet, -Reach + Thick}).Paint(panel);
    balcony += BoxBetween({-Width / 2, 0.15f, -Reach + Thick}, {-Width / 2 + Thick, 0.15f + Parapet, 0})
                   .MirrorCopyX()
                   .Paint(panel);
    balcony +=
        Box({Width + 0.06f, 0.06f, Thick + 0.06f}).Move(0, 0.18f + Parapet, -Reach + Thick / 2).Paint(Palette::Snow);
    return balcony;
}

Shape Flats(Random& random, int floors) {
    const float width = random.Range(22, 30);
    const float depth = 11;
    const float height = floors * 3.f + 0.8f;
    const Surface wall = Props::AnyOf(RenderColors, random);

    Shape flats = BoxBetween({-width / 2, -Footing, -depth / 2}, {width / 2, height, depth / 2}).Paint(wall);
    flats += Box({width + 0.3f, 0.35f, depth + 0.3f}, 0.04f).Move(0, height, 0).Paint(wall.Shaded(0.8f));
    flats += Props::SnowCap({0, height + 0.17f, 0}, {width + 0.2f, depth + 0.2f}, 0.3f);
    flats.DarkenBelow(2, 0.72f);

    const int columns = int(width / 2.6f);
    for (int floor = 0; floor < floors; ++floor) {
        for (int column = 0; column < columns; ++column) {
            const float x = (column - (columns - 1) / 2.f) * 2.6f;
            if (floor == 0 && Abs(x) < 2)
                continue;
            const Vec3 at{x, 1.5f + floor * 3.f, -depth / 2 - 0.03f};
            const bool lit = random.Value() < 0.55f;
            flats.Add(Window({1.3f, 1.4f}, lit), at);
            flats.Add(Window({1.3f, 1.4f}, random.Value() < 0.5f), {x, at.y, depth / 2 + 0.03f}, Euler(0, 180, 0));
            if (floor > 0 && column % 3 == 1)
                flats += Balcony(wall).Move(x, at.y - 1.1f, -depth / 2);
        }
    }
    flats += BoxBetween({-1.1f, 0, -depth / 2 - 0.06f}, {1.1f, 2.4f, -depth / 2}).Paint(Palette::WarmLight);
    flats += Box({3.2f, 0.2f, 1.6f}, 0.03f).Move(0, 2.75f, -depth / 2 - 0.8f).Paint(Slate);
    flats += SnowSlab({3.3f, 0.2f, 1.7f}, 0.08f).Move(0, 2.9f, -depth / 2 - 0.8f).Paint(Palette::Snow);
    return flats;
}

/// A long shed with a saw-tooth roof of north lights.
Shape WorkShed(Random& random) {
    const float width = random.Range(26, 34);
    const float depth = random.Range(16, 20);
    constexpr float Eaves = 6.5f;
    const Surface brick = Palette::Brick.Shaded(random.Range(0.85f, 1.05f));

    Shape shed = BoxBetween({-width / 2, -Footing, -depth / 2}, {width / 2, Eaves, depth / 2}).Paint(brick);
    for (const float x : Spaced(-width / 2, width / 2, 7))
        shed += Box({0.5f, Eaves + Footing, 0.3f})
                    .Move(x, (Eaves - Footing) / 2, -depth / 2 - 0.1f)
                    .Paint(brick.Shaded(0.8f));
    shed.DarkenBelow(1.5f, 0.7f);

    const int teeth = 4;
    const float tooth = depth / teeth;
    for (int i = 0; i < teeth; ++i) {
        const float z = -depth / 2 + tooth * i;
        const Contour side{{z, Eaves}, {z + tooth * 0.25f, Eaves + 2.6f}, {z + tooth, Eaves}};
        Shape roof = ExtrudeAcross(side, width).Paint(Slate);
        roof += Card({width, 2.4f})
                    .Facing(Axis::Back)
                    .Turn(-12, 0, 0)
                    .Move(0, Eaves + 1.3f, z + tooth * 0.12f - 0.05f)
                    .Paint(random.Value() < 0.7f ? Palette::WarmLight : DarkGlass);
        shed += roof;
        shed +=
            SnowSlab({width + 0.2f, 0.25f, tooth * 0.78f}, 0.1f)
                .Place({{0, Eaves + 1.2f, z + tooth * 0.62f}, Euler(-Degrees(std::atan2(2.6f, tooth * 0.75f)), 0, 0)})
                .Paint(Palette::Snow);
    }

    shed += BoxBetween({-3, 0, -depth / 2 - 0.1f}, {3, 4.6f, -depth / 2}).Paint(Coat(0x4d5a52));
    for (const float x : Spaced(-2.7f, 2.7f, 10))
        shed += Box({0.06f, 4.4f, 0.05f}).Move(x, 2.3f, -depth / 2 - 0.13f).Paint(Coat(0x3c4640));
    for (const float x : {-width / 2 + 3, width / 2 - 3})
        shed.Add(Window({2.2f, 1.6f}, true), {x, 3.6f, -depth / 2 - 0.03f});
    return shed;
}

/// Seen from every street in the works: brick, banded, smoking.
Shape FactoryChimney() {
    constexpr float Height = 38;
    Shape chimney = Cone(2.2f, 1.2f, Height + Footing, 12).Move(0, -Footing, 0).Paint(Palette::Brick);
    for (const float y : {Height * 0.55f, Height * 0.8f, Height - 1})
        chimney += Cylinder(1.3f + 1 * (1 - y / Height) + 0.05f, 0.8f, 12).Move(0, y, 0).Paint(Palette::White);
    chimney += Cylinder(1.35f, 0.5f, 12).Move(0, Height - 0.2f, 0).Paint(Slate);
    return chimney.Faceted();
}

/// Timber church with a tall spire, where Chapel Lane meets Park Street.
Shape Chapel() {
    constexpr float Width = 8, Depth = 14, Eaves = 5, Ridge = 9;
    const Contour gable{
        {-Width / 2, -Footing}, {-Width / 2, Eaves}, {0, Ridge}, {Width / 2, Eaves}, {Width / 2, -Footing}};
    Shape chapel = Extrude(gable, Depth).Paint(Coat(0x6b4a35));
    chapel.DarkenBelow(1.2f, 0.7f);
    chapel += PitchedRoof(Width, Depth, Eaves, Ridge, Slate);
    for (const float z : {-3.5f, 0.f, 3.5f})
        chapel.Add(Window({1, 2.4f}, true), {Width / 2 + 0.03f, 2.6f, z}, Euler(0, -90, 0))
            .Add(Window({1, 2.4f}, true), {-Width / 2 - 0.03f, 2.6f, z}, Euler(0, 90, 0));

    // The tower stands at the front, over the door.
    constexpr float Tower = 3.6f, TowerTop = 14, Spire = 11;
    chapel += BoxBetween({-Tower / 2, -Footing, -Depth / 2 - Tower}, {Tower / 2, TowerTop, -Depth / 2 + 0.5f})
                  .Paint(Coat(0x6b4a35).Shaded(0.9f));
    chapel += Box({Tower + 0.4f, 0.3f, Tower + 0.4f}, 0.04f)
                  .Move(0, TowerTop, -Depth / 2 - Tower / 2 + 0.25f)
                  .Paint(Palette::White);
    chapel += Cone(Tower * 0.72f, 0.05f, Spire, 4)
                  .Turn(0, 45, 0)
                  .Move(0, TowerTop + 0.15f, -Depth / 2 - Tower / 2 + 0.25f)
                  .Paint(Slate)
                  .Faceted();
    chapel += Props::Pole({0, TowerTop + Spire, -Depth / 2 - Tower / 2 + 0.25f},
                          {0, TowerTop + Spire + 1.6f, -Depth / 2 - Tower / 2 + 0.25f}, 0.06f, Palette::Brass);
    chapel.Add(Window({1.2f, 1.6f}, true), {0, 10, -Depth / 2 - Tower - 0.03f});
    chapel += BoxBetween({-0.8f, 0, -Depth / 2 - Tower - 0.08f}, {0.8f, 2.6f, -Depth / 2 - Tower})
                  .Paint(Palette::Timber.Shaded(0.6f));
    return chapel;
}

/// A round, open bandstand by the pond.
Shape Bandstand() {
    Shape stand = Cylinder(4.2f, 0.8f + Footing, 16, 0.05f).Move(0, -Footing, 0).Paint(Palette::Concrete);
    stand += Props::Pole({3.7f, 0.8f, 0}, {3.7f, 3.6f, 0}, 0.12f, Palette::White, 6).Ring(8);
    stand += Cone(4.8f, 0.3f, 2.2f, 8).Move(0, 3.6f, 0).Paint(Coat(0x3f7d55)).Faceted();
    stand += Cone(4.5f, 0.2f, 1.9f, 8).Move(0, 3.85f, 0).Turn(0, 22.5f, 0).Paint(Palette::Snow).Faceted();
    stand += Cylinder(3.9f, 0.15f, 16).Move(0, 3.5f, 0).Paint(Palette::White);
    return stand;
}

/// On four legs over the flats, with the town's name.
Shape WaterTower() {
    constexpr float Legs = 22;
    Shape tower;
    for (const Vec3& foot : {Vec3(3, 0, 3), Vec3(-3, 0, 3), Vec3(3, 0, -3), Vec3(-3, 0, -3)})
        tower += Props::Pole(foot - Vec3(0, Footing, 0), foot * 0.55f + Vec3(0, Legs, 0), 0.25f, Palette::Iron, 6);
    for (const float y : {6.f, 12.f, 18.f}) {
        const float reach = Lerp(3.f, 1.65f, y / Legs);
        tower += Props::Pole({reach, y, reach}, {-reach, y, reach}, 0.08f, Palette::Iron, 4).Ring(4);
    }
    tower += Cylinder(4.2f, 6, 16).Move(0, Legs, 0).Paint(Coat(0x7b8fa3));
    tower += Cone(4.5f, 0.3f, 2.4f, 16).Move(0, Legs + 6, 0).Paint(Palette::Snow);
    Shape name = Lettering("TAVRIN", 1.2f).Paint(Palette::White);
    tower.Add(name, {0, Legs + 3, -4.25f}).Add(name, {0, Legs + 3, 4.25f}, Euler(0, 180, 0));
    return tower;
}

/// Round, from `from` to `to`, narrowing from `base` to `tip`.
Shape Limb(Vec3 from, Vec3 to, float base, float tip, Surface surface, int sides) {
    const Shape limb = Lathe({{base, 0}, {tip, Distance(from, to)}}, sides).Paint(surface);
    return Shape().Add(limb, from, FromToRotation(Axis::Up, to - from));
}

/// Bare, white-barked and leaning a little, with the dark marks that tell a birch from a post, and snow along its
/// branches. The trunk thins to a point, and each branch forks near its end, so that it reads as a tree and not as
/// a pole with sticks in it.
Shape Birch(Random& random) {
    const float lean = random.Range(-6, 6);
    const Surface bark = Coat(0xe8e4da), twigs = Coat(0x6e5e56);
    constexpr float Foot = -0.3f, Top = 1.1f, FootRadius = 0.027f, TopRadius = 0.008f;
    Shape birch = Limb({0, Foot, 0}, {0, Top, 0}, FootRadius, TopRadius, bark, 5);
    // Wide enough to read as bands, not dots, from across a street, and just proud of the narrowing bark.
    for (float y : {0.14f, 0.34f, 0.54f}) {
        const float radius = FootRadius + (TopRadius - FootRadius) * (y - Foot) / (Top - Foot) + 0.003f;
        birch += Props::Pole({0, y, 0}, {0, y + 0.045f, 0}, radius, Coat(0x2e2a28), 5);
    }
    for (int i = 0; i < 5; ++i) {
        const float y = random.Range(0.45f, 0.85f);
        const Vec3 way = Euler(random.Range(-50, -25), random.Range(0, 360), 0) * Axis::Forward;
        const Vec3 from(0, y, 0), fork = from + way * 0.22f, to = from + way * 0.3f;
        birch += Limb(from, to, 0.011f, 0.004f, twigs, 4);
        birch += Props::Pole(from + Axis::Up * 0.009f, fork + Axis::Up * 0.008f, 0.0075f, Palette::Snow, 4);
        const Vec3 side = Normalized(Cross(way, Axis::Up));
        const float hand = i % 2 == 0 ? 1.f : -1.f;
        birch += Limb(fork, fork + Normalized(way + side * hand * 0.7f + Axis::Up * 0.35f) * 0.12f, 0.005f, 0.0015f,
                      twigs, 3);
    }
    // The branches lean with the trunk that they grow from.
    return birch.Turn(lean, 0, 0);
}

// Small things by the roads, which give an open block a face from the street.

// In the finishes that the blocks already use, so that they add no draw call.
constexpr Surface HedgeGreen = Coat(0x34503a);
constexpr Surface LampGlass = Palette::WarmLight;
constexpr Surface Railing = Coat(0x4a4f57);

/// Clipped box, `length` long along x, with snow along its top.
Shape Hedge(float length) {
    Shape hedge = BoxBetween({-length / 2, -Footing, -0.6f}, {length / 2, 1.35f, 0.6f}).Paint(HedgeGreen);
    hedge.DarkenBelow(0.7f, 0.75f);
    return hedge += SnowSlab({length + 0.08f, 0.24f, 1.26f}, 0.1f).Move(0, 1.4f, 0).Paint(Palette::Snow);
}

/// An iron post with a lit lantern under a snowy cap.
Shape ParkLamp() {
    Shape lamp = Props::Pole({0, -Footing, 0}, {0, 3.5f, 0}, 0.07f, Railing, 6);
    lamp += Cone(0.13f, 0.2f, 0.45f, 6).Move(0, 3.5f, 0).Paint(LampGlass);
    lamp += Cone(0.3f, 0.05f, 0.22f, 6).Move(0, 3.95f, 0).Paint(Railing);
    return lamp += Cone(0.27f, 0.03f, 0.12f, 6).Move(0, 4.02f, 0).Paint(Palette::Snow);
}

/// Slats on iron legs, its seat to the front, with a little snow on it.
Shape Bench() {
    Shape bench = BoxBetween({-0.9f, 0.42f, -0.22f}, {0.9f, 0.48f, 0.22f}).Paint(Palette::Timber.Shaded(0.7f));
    bench += BoxBetween({-0.9f, 0.58f, 0.2f}, {0.9f, 0.9f, 0.25f}).Paint(Palette::Timber.Shaded(0.7f));
    bench += BoxBetween({-0.8f, -Footing, -0.2f}, {-0.72f, 0.9f, 0.25f}).Paint(Railing).MirrorCopyX();
    return bench += SnowSlab({1.7f, 0.07f, 0.4f}, 0.03f).Move(0, 0.51f, -0.01f).Paint(Palette::Snow);
}

/// Lit letters on a board between two posts, facing -z.
Shape ParkSign() {
    Shape sign = Props::NameBoard("PARK", 0.55f, HedgeGreen.Shaded(0.8f)).Move(0, 1.7f, 0);
    return sign += Props::Pole({1.2f, -Footing, 0.05f}, {1.2f, 1.5f, 0.05f}, 0.06f, Railing, 5).MirrorCopyX();
}

/// Posts and two rails of a works' yard, `length` long along x.
Shape YardFence(float length) {
    Shape fence;
    for (const float x : Spaced(-length / 2, length / 2, int(length / 3)))
        fence += BoxBetween({x - 0.06f, -Footing, -0.06f}, {x + 0.06f, 1.6f, 0.06f}).Paint(Railing);
    for (const float y : {0.55f, 1.4f})
        fence += BoxBetween({-length / 2, y - 0.05f, -0.03f}, {length / 2, y + 0.05f, 0.03f}).Paint(Railing);
    return fence += Box({length, 0.06f, 0.1f}).Move(0, 1.48f, 0).Paint(Palette::Snow);
}

/// Crates stacked two high, with snow on the top one: plain boxes, for they are seen from the street.
Shape CrateStack() {
    const Surface wood = Palette::Timber.Shaded(0.75f);
    Shape stack = Props::Standing({1.2f, 0.9f, 1}, wood).Move(-0.65f, 0, 0);
    stack += Props::Standing({1.1f, 0.9f, 1}, wood.Shaded(0.85f)).Move(0.65f, 0, 0.1f);
    Shape top = Props::Standing({1.1f, 0.85f, 0.95f}, wood.Shaded(1.1f));
    top += Props::SnowCap({0, 0.85f, 0}, {1.1f, 0.95f}, 0.1f);
    return stack += top.Turn(0, 12, 0).Move(-0.2f, 0.9f, 0.05f);
}

/// Still things gathered into square cells, each drawn by one renderer, so that what is out of sight or far away costs
/// nothing.
class Scenery {
public:
    Scenery(float cell, float drawDistance, std::span<const std::pair<float, float>> distantCells = {})
        : _cell(cell), _drawDistance(drawDistance), _distantCells(distantCells) {}

    void Add(const Shape& thing, Vec3 position, Quat rotation = {}, float scale = 1) {
        const glm::ivec2 key(glm::floor(Vec2(position.x, position.z) / _cell));
        _cells[{key.x, key.y}].Add(thing, position, rotation, scale);
    }

    void Show(Object& parent, const std::string& name) const {
        for (const auto& [key, shape] : _cells) {
            const Models::Model model = Models::Model(shape).WithDistantForms(_distantCells);
            AddStill(parent, fmt::format("{} {} {}", name, key.first, key.second), model).drawDistance = _drawDistance;
        }
    }

private:
    float _cell;
    float _drawDistance;
    std::span<const std::pair<float, float>> _distantCells;
    std::map<std::pair<int, int>, Shape> _cells;
};

// Where things go

struct Spot {
    Vec3 position;
    float yaw = 0;  ///< towards -z, that is the front, faces the road
};

/// A square on the ground, inflated by `margin`.
struct Footprint {
    Vec2 min, max;
    bool Meets(const Footprint& other) const {
        return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
    }
};

Footprint AroundPoints(const std::vector<Vec3>& points, float margin) {
    Footprint print{Vec2(Infinity), Vec2(-Infinity)};
    for (const Vec3& point : points) {
        print.min = glm::min(print.min, Vec2(point.x, point.z) - margin);
        print.max = glm::max(print.max, Vec2(point.x, point.z) + margin);
    }
    return print;
}

Footprint Around(Vec3 center, float radius) {
    return {Vec2(center.x, center.z) - radius, Vec2(center.x, center.z) + radius};
}

class Plot {
public:
    Plot() {
        for (const Lot& lot : Lots())
            _taken.push_back(AroundPoints(lot.Outline(), 5));
    }
    /// Takes the ground if it is free.
    bool Take(Vec3 center, float radius) {
        const Footprint print = Around(center, radius);
        if (std::ranges::any_of(_taken, [&](const Footprint& taken) { return taken.Meets(print); }))
            return false;
        _taken.push_back(print);
        return true;
    }

private:
    std::vector<Footprint> _taken;
};

/// Along the inside of each of the block's four sides, facing out to the road, every `spacing` metres.
std::vector<Spot> FrontageAt(const Block& block, float spacing, float inset) {
    const Vec3 southWest = Junctions()[block.corner].center;
    std::vector<Spot> spots;
    for (float along = CornerClear; along <= JunctionSpacing - CornerClear; along += spacing) {
        spots.push_back({southWest + Vec3(along, 0, inset), 0});
        spots.push_back({southWest + Vec3(JunctionSpacing - along, 0, JunctionSpacing - inset), 180});
        spots.push_back({southWest + Vec3(inset, 0, JunctionSpacing - along), -90});
        spots.push_back({southWest + Vec3(JunctionSpacing - inset, 0, along), 90});
    }
    return spots;
}

/// For things `depth` deep, whose fronts stand at the setback.
std::vector<Spot> Frontage(const Block& block, float spacing, float depth) {
    return FrontageAt(block, spacing, Setback + depth / 2);
}

/// On the ground, to the nearest centre line.
float FromNearestRoad(Vec3 point) {
    const auto flat = [](Vec3 v) { return Vec3(v.x, 0, v.z); };
    float nearest = Infinity;
    for (const Road& road : Roads()) {
        const std::vector<Vec3> line = road.CenterLine();
        for (std::size_t i = 1; i < line.size(); ++i)
            nearest =
                Min(nearest, Distance(flat(point), ClosestOnSegment(flat(point), flat(line[i - 1]), flat(line[i]))));
    }
    return nearest;
}

Vec3 CenterOf(const Block& block) {
    return Junctions()[block.corner].center + Vec3(JunctionSpacing / 2, 0, JunctionSpacing / 2);
}

/// Some of the chimneys smoke.
void AddChimneySmoke(Object& parent, const Spot& spot, Vec3 flue) {
    AddSmoke(parent, spot.position + Euler(0, spot.yaw, 0) * flue, 0.5f);
}

void Place(Scenery& into, const Shape& thing, const Spot& spot, float scale = 1) {
    into.Add(thing, spot.position + Vec3(0, Ground, 0), Euler(0, spot.yaw, 0), scale);
}

void FillHouses(Object& block, Scenery& look, Plot& plot, const Block& where, Random& random) {
    const Vec3 corner = Junctions()[where.corner].center;
    const Spot chapel{corner + Vec3(Setback + 9, 0, JunctionSpacing / 2 + 30), -90};
    if (plot.Take(chapel.position, 12))
        Place(look, Chapel(), chapel);
    int smoking = 0;
    for (const Spot& spot : Frontage(where, 16, 9)) {
        if (!plot.Take(spot.position, 6.5f))
            continue;
        Random own(random.Int(0, 1 << 20));
        Place(look, WoodenHouse(own), spot);
        if (smoking++ % 3 == 0)
            AddChimneySmoke(block, spot, {2, 7.5f, 1.2f});
    }
}

void FillFlats(Scenery& look, Plot& plot, const Block& where, Random& random) {
    const Spot tower{CenterOf(where), 30};
    if (plot.Take(tower.position, 7))
        Place(look, WaterTower(), tower);
    for (const Spot& spot : Frontage(where, 34, 11)) {
        if (plot.Take(spot.position, 15))
            Place(look, Flats(random, random.Int(3, 6)), spot);
    }
}

void FillWorks(Object& block, Scenery& look, Plot& plot, const Block& where, Random& random) {
    const Vec3 stack = CenterOf(where) + Vec3(-10, 0, 14);
    if (plot.Take(stack, 4)) {
        Place(look, FactoryChimney(), {stack});
        AddSmoke(block, stack + Vec3(0, 38 + Ground, 0), 2.2f);
    }
    // Each shed's yard is fenced on the street side, with a gap before its doors.
    const Shape fence = YardFence(9);
    const Shape crates = CrateStack();
    int yard = 0;
    for (const Spot& spot : Frontage(where, 40, 18)) {
        if (!plot.Take(spot.position, 17))
            continue;
        Place(look, WorkShed(random), spot);
        const Quat facing = Euler(0, spot.yaw, 0);
        const auto at = [&](Vec3 local, float yaw = 0) { return Spot{spot.position + facing * local, spot.yaw + yaw}; };
        Place(look, fence, at({-8.5f, 0, -14}));
        Place(look, fence, at({8.5f, 0, -14}));
        Place(look, crates, at({yard % 2 ? 9.f : -9.f, 0, -12}, float(yard % 3) * 20 - 20));
        ++yard;
    }
    // Where no shed comes near the street, the fence runs on just behind the bank, with stores against it; it keeps
    // back where a road bends towards it.
    constexpr float FenceInset = 18;
    int run = 0;
    for (const Spot& spot : FrontageAt(where, 10, FenceInset)) {
        if (FromNearestRoad(spot.position) < FenceInset - 0.5f || !plot.Take(spot.position, 4.5f))
            continue;
        Place(look, fence, spot);
        if (run++ % 3 == 1)
            Place(look, crates, {spot.position + Euler(0, spot.yaw, 0) * Vec3(1.5f, 0, 1.8f), spot.yaw + 10});
    }
}

void AddPond(Object& block, Scenery& look, Plot& plot) {
    const Lot& park = LotOf(Lot::Id::Park);
    const Pose middle = park.PoseAt(0, 58);
    Shape ice = Props::Disc({}, 21, Ice, 28).Turn(90, 0, 0).Facing(Axis::Up).Scale({1.35f, 1, 1});
    ice.Place(middle).Move(0, 0.03f, 0);
    Object& pond = block.AddChild("Frozen Pond");
    AddStill(pond, "Ice", ice);
    MakeDrivable(pond, ice, Content::Ground::Ice);
    // A low lip of drifted snow marks the shore, and a car runs over it.
    Shape shore = Lathe({{23.5f, 0}, {22, 0.12f}, {21, 0.02f}}, 28, 90).Paint(Palette::Snow).Scale({1.35f, 1, 1});
    AddStill(pond, "Shore", shore.Place(middle));

    // Beside the lot, where no car goes.
    const Pose stand = Within(middle, At(-park.size.x / 2 - 11, 0, 12));
    if (plot.Take(stand.position, 5))
        look.Add(Bandstand(), stand.position + Vec3(0, Ground, 0), stand.rotation);
}

/// Along the street in front of the lot, behind the bank: a hedge broken by gaps, lamps, benches, birches and the
/// park's name by the way in. All of it stands clear of the spur and of the lot.
void AddParkFront(Scenery& look) {
    Random random(23);
    const Lot& park = LotOf(Lot::Id::Park);
    const auto place = [&](const Shape& thing, float x, float z, float yaw = 0, float scale = 1) {
        const Pose pose = park.PoseAt(x, z, yaw);
        look.Add(thing, pose.position + Vec3(0, Ground, 0), pose.rotation, scale);
    };
    constexpr float Clear = Lot::SpurWidth / 2 + 3;
    const float end = park.size.x / 2;
    const Shape hedge = Hedge(6);
    const Shape lamp = ParkLamp();
    const Shape bench = Bench();
    for (const float side : {-1.f, 1.f}) {
        for (float x = Clear + 3; x + 3 <= end; x += 8)
            place(hedge, side * x, 8);
        for (const float x : {Clear - 1, Clear + 16, Clear + 32})
            place(lamp, side * x, 6);
        for (const float x : {Clear + 8, Clear + 24})
            place(bench, side * x, 6);
        for (const float x : {Clear + 11, Clear + 27, Clear + 41})
            place(Birch(random), side * (x + random.Range(-1, 1)), 10.5f, random.Range(0, 360), random.Range(8, 10));
    }
    place(ParkSign(), -Clear - 3.5f, 5.5f, 8);
}

void FillPark(Object& block, Scenery& look, Plot& plot, const Block& where, Random& random) {
    AddPond(block, look, plot);
    AddParkFront(look);
    const Shape fir = Props::SnowyFir(4, 6);
    const Vec3 corner = Junctions()[where.corner].center;
    for (int i = 0; i < 140; ++i) {
        const Vec3 at = corner + Vec3(random.Range(Setback, JunctionSpacing - Setback), 0,
                                      random.Range(Setback, JunctionSpacing - Setback));
        if (!plot.Take(at, 1.5f))
            continue;
        if (random.Value() < 0.35f)
            Place(look, Birch(random), {at, random.Range(0, 360)}, random.Range(7, 11));
        else
            Place(look, fir, {at, random.Range(0, 360)}, random.Range(6, 12));
    }
}

/// Firs in what the buildings leave of a block, and in a belt round the town up into the hills.
void AddWoods(Scenery& look, Plot& plot, const std::vector<Block>& blocks, Random& random) {
    const Shape fir = Props::SnowyFir(3, 5);
    for (const Block& block : blocks) {
        const Vec3 corner = Junctions()[block.corner].center;
        for (int i = 0; i < 40; ++i) {
            const Vec3 at = corner + Vec3(random.Range(Setback + 6, JunctionSpacing - Setback - 6), 0,
                                          random.Range(Setback + 6, JunctionSpacing - Setback - 6));
            if (plot.Take(at, 2))
                Place(look, fir, {at, random.Range(0, 360)}, random.Range(6, 11));
        }
    }
    for (int i = 0; i < 700; ++i) {
        const float half = JunctionSpacing + random.Range(Setback, 220);
        const float along = random.Range(-half, half);
        const int side = random.Int(0, 4);
        const Vec3 at = TownCenter + (side == 0   ? Vec3(along, 0, -half)
                                      : side == 1 ? Vec3(along, 0, half)
                                      : side == 2 ? Vec3(-half, 0, along)
                                                  : Vec3(half, 0, along));
        if (DistanceFromTown(at) < Setback || !plot.Take(at, 2))
            continue;
        look.Add(fir, {at.x, SnowHeightAt(at) - 0.3f, at.z}, Euler(0, random.Range(0, 360), 0), random.Range(7, 13));
    }
}

/// The park's lamp on a taller post, with fewer sides: dozens of them stand in sight along a road.
Shape StreetLamp(float height) {
    Shape lamp = Props::Pole({0, -Footing, 0}, {0, height, 0}, 0.1f, Railing, 5);
    lamp += Cone(0.19f, 0.3f, 0.6f, 5).Move(0, height, 0).Paint(LampGlass);
    return lamp += Cone(0.45f, 0.04f, 0.3f, 5).Move(0, height + 0.6f, 0).Paint(Palette::Snow);
}

/// Lit lamps along every road, behind its banks and on alternate sides. Only the night has them: the dusk needs no
/// lamps, and its race is spared their cost.
void AddStreetLamps(Object& blocks, Plot& plot) {
    // Clear of the junctions' rounded corners and of their lights.
    constexpr float From = 37.5f, Spacing = 25, Offset = 13.5f, Height = 5.3f;
    constexpr float SeenFrom = 200;  ///< in the dark a post further off is lost all the same
    const Shape lamp = StreetLamp(Height);
    Scenery look(TreeCell, SeenFrom);
    Object& lights = blocks.AddChild("Street Lamps");
    int count = 0;
    for (const Road& road : Roads()) {
        for (float along = From; along <= JunctionSpacing - From; along += Spacing) {
            const float side = count++ % 2 == 0 ? 1.f : -1.f;
            const Pose pose = road.PoseAt(along, side * Offset);
            const Vec3 at(pose.position.x, Ground, pose.position.z);
            if (!plot.Take(at, 1))
                continue;
            look.Add(lamp, at, pose.rotation);
            AddLamp(lights, at + Axis::Up * Height, {.intensity = 1.8f, .range = 18, .drawDistance = 80});
        }
    }
    look.Show(blocks, "Lamps");
}

}  // namespace

void AddBlocks(Object& town, Hour hour) {
    Object& blocks = town.AddChild("Blocks");
    Plot plot;
    Random random(11);
    for (const Block& block : Blocks) {
        Object& object = blocks.AddChild(std::string(ToText(block.face)));
        Scenery look(BuildingCell, BuildingsSeenFrom, BuildingCells);
        switch (block.face) {
        case Face::Houses:
            FillHouses(object, look, plot, block, random);
            break;
        case Face::Flats:
            FillFlats(look, plot, block, random);
            break;
        case Face::Works:
            FillWorks(object, look, plot, block, random);
            break;
        case Face::Park:
            FillPark(object, look, plot, block, random);
            break;
        }
        look.Show(object, "Buildings");
    }
    Scenery woods(TreeCell, TreesSeenFrom);
    AddWoods(woods, plot, {Blocks.begin(), Blocks.end()}, random);
    woods.Show(blocks, "Woods");
    // Last, so that the ground they take moves nothing else.
    if (hour == Hour::Night)
        AddStreetLamps(blocks, plot);
    MarkStatic(blocks);
}

}  // namespace Tavrin::Town
