/*
 * Builds the garage's furniture as painted meshes, in metres, out of boxes, rods, lathed profiles
 * and tubes. Small helpers make parts that the exported functions set in place; nothing here
 * touches the scene, and the caller places the finished shape and may size a shadow and a collider
 * from its extent. Shape operations change the shape they are called on and cover what it holds at
 * that moment. Order therefore matters: Paint, Recolor and DarkenBelow come before the parts that
 * keep their own look, and a mirroring about x = 0 comes before the move to the final place.
 */
#include "content/town/garage/Furniture.h"

#include "content/town/GarageLayout.h"
#include "content/town/props/Stores.h"

using namespace engine;
using namespace engine::Shapes;
using namespace Tavrin::Models;
using namespace Tavrin::Town::GarageLayout;

namespace Tavrin::Town::Props {
namespace {

constexpr Surface CastIron = Coat(0x34353a, Finish::Satin);
constexpr Surface FrameBlue = Coat(0x41617f);
constexpr Surface Handle = Coat(0xc9ccce);

/// Fronts with handles, from the bottom of `area` up, standing proud of the plane at `z`.
Shape Drawers(Rect area, float z, int count, Surface paint) {
    // One front is built at the bottom and then repeated upward `count` times, which must be above
    // zero. A height of 0.54 with three drawers gives a pitch of 0.18 and fronts 0.164 high, as 8
    // mm are left free above and below.
    const float pitch = area.Size().y / count;
    Shape drawer = Block({area.min.x, 0.008f, z - 0.02f}, {area.max.x, pitch - 0.008f, z}, paint);
    drawer += Box({area.Size().x * 0.5f, 0.018f, 0.03f}).Move(area.Center().x, pitch * 0.68f, z - 0.03f).Paint(Handle);
    return drawer.Move(0, area.min.y, 0).Row(count, {0, pitch, 0});
}

Shape Vice() {
    Shape vice = Cylinder(0.09f, 0.04f, 10)
                     .Move(0, 0.02f, 0)
                     .Add(BoxBetween({-0.04f, 0.04f, -0.2f}, {0.04f, 0.12f, 0.14f}, 0.015f));
    vice += BoxBetween({-0.08f, 0.08f, -0.05f}, {0.08f, 0.21f, 0.02f}, 0.02f).Row(2, {0, 0, -0.12f});
    vice.Paint(Palette::Blue);
    vice += Rod({0, 0.08f, -0.2f}, {0, 0.08f, -0.28f}, 0.016f, 6).Paint(Palette::Steel);
    return vice += Rod({-0.06f, -0.04f, -0.27f}, {0.05f, 0.18f, -0.27f}, 0.008f, 5).Paint(Palette::Steel);
}

Shape Mug(Surface glaze) {
    // The profile climbs the outside, crosses the rim and stops inside at 0.07; the disc at 0.072
    // closes it there, so the mug needs no inner bottom.
    Shape mug = Lathe({{0.04f, 0}, {0.045f, 0.095f}, {0.038f, 0.095f}, {0.036f, 0.07f}}, 8).Paint(glaze);
    mug += Cylinder(0.037f, 0.002f, 8).Move(0, 0.072f, 0).Paint(Coat(0x3a2414));
    return mug += Torus(0.028f, 0.007f, 8, 4).Turn(90, 0, 0).Move(0.05f, 0.05f, 0).Paint(glaze);
}

Shape Kettle() {
    Shape kettle =
        Lathe({{0.11f, 0}, {0.115f, 0.06f}, {0.08f, 0.14f}, {0.02f, 0.16f}, {0.02f, 0.185f}, {0, 0.185f}}, 10, 60);
    kettle += Rod({-0.09f, 0.06f, 0}, {-0.18f, 0.15f, 0}, 0.016f, 6);
    kettle.Paint(Palette::Copper);
    return kettle +=
           Tube(Rounded(Path{{-0.07f, 0.13f, 0}, {-0.07f, 0.26f, 0}, {0.07f, 0.26f, 0}, {0.07f, 0.13f, 0}}, 0.05f),
                0.008f, 4)
               .Paint(Palette::Black);
}

/// The fire behind the stove door's bars.
Shape Firebox() {
    // Red above and pale yellow below, with the colours blending between the vertices. The bars
    // and the block behind are added afterwards and so keep their iron.
    Shape fire = Panel({0, 0, 0}, {0.3f, 0.26f}, Coat(0xffffff, Finish::Glow)).Recolor([](const Shape::Vertex& vertex) {
        return vertex.position.y > 0 ? Color::Hex(0xe0480f) : Color::Hex(0xffe08a);
    });
    fire += Box({0.016f, 0.27f, 0.02f}).Move(-0.09f, 0, -0.005f).Row(4, {0.06f, 0, 0}).Paint(CastIron);
    return fire += Block({-0.2f, -0.18f, 0.002f}, {0.2f, 0.18f, 0.1f}, CastIron, 0.015f);
}

Shape SleepingCat() {
    Shape cat = Sphere(0.17f, 10).Scale({1.15f, 0.6f, 0.9f}).Move(0, 0.08f, 0);
    cat += Sphere(0.075f, 8).Move(-0.14f, 0.09f, -0.12f);
    // The ears are mirrored while still around x = 0 and moved to the head afterwards. Mirrored
    // there, the second ear would land on the other side of the body.
    cat += Cone(0.03f, 0, 0.06f, 4).Move(0.04f, 0, 0).MirrorCopyX().Move(-0.14f, 0.14f, -0.12f);
    cat += Tube(Spline({{0.17f, 0.04f, 0}, {0.17f, 0.03f, -0.14f}, {0.04f, 0.03f, -0.2f}, {-0.06f, 0.03f, -0.2f}}, 2),
                0.026f, 5);
    return cat.Paint(Coat(0xd98a3d)).Mottle(0.18f, 0.05f);
}

}  // namespace

Shape Workbench() {
    constexpr int Planks = 5;
    const float half = BenchSize.x / 2, depth = BenchSize.y, under = BenchHeight - 0.07f;
    Shape bench;
    for (int plank = 0; plank < Planks; ++plank) {
        // plank * 2 % 3 runs 0, 2, 1, 0, 2, so the shades are 0.86, 1.00, 0.93, 0.86 and 1.00, and
        // no two neighbours match.
        const Surface wood = Coat(0xb98d58).Shaded(0.86f + 0.07f * (plank * 2 % 3));
        bench += Block({-half, under, -depth * (plank + 1) / Planks}, {half, BenchHeight, -depth * plank / Planks},
                       wood, 0.006f);
    }
    Shape base = Standing({0.08f, under, 0.08f}, FrameBlue)
                     .Move(-half + 0.1f, 0, -0.1f)
                     .Row(2, {0, 0, -0.7f})
                     .Row(4, {1.6f, 0, 0});
    base += Block({-half + 0.1f, under - 0.09f, -0.83f}, {half - 0.1f, under, -0.07f}, FrameBlue.Shaded(0.8f));
    base += Block({-half + 0.1f, 0.14f, -0.82f}, {half - 0.1f, 0.18f, -0.06f}, Palette::Timber.Shaded(0.6f));
    base += Block({0.85f, 0.18f, -0.8f}, {2.35f, under, -0.08f}, FrameBlue.Shaded(0.55f));
    base += Drawers({{0.87f, 0.19f}, {1.59f, 0.73f}}, -0.8f, 3, FrameBlue.Shaded(1.2f)).Row(2, {0.74f, 0, 0});
    // Things on the lower board start at y = 0.18, its upper face, and are spread from the left so
    // that they end short of the drawer cabinet at x = 0.85.
    base += Crate({0.6f, 0.36f, 0.45f})
                .Move(-1.95f, 0.18f, -0.55f)
                .Add(Carton({0.45f, 0.3f, 0.4f}).Move(-1.25f, 0.18f, -0.58f));
    base += JerryCan(Palette::Green)
                .Move(-0.5f, 0.18f, -0.65f)
                .Add(OddsAndEnds(0.95f, 0.3f, 4).Move(-0.25f, 0.18f, -0.66f));
    // Darkens the base alone; the top, the vice and the mug are kept out of it.
    bench += base.DarkenBelow(under, 0.65f);
    return bench.Add(Vice().Move(2.25f, BenchHeight, -0.74f)).Add(Mug(Palette::White).Move(1.95f, BenchHeight, -0.3f));
}

Shape Rack(int seed) {
    constexpr float Upper = 1.9f, Top = 2.5f;
    // `half` is 1 cm short of the bay's edge, so neighbouring bays stand 2 cm apart instead of
    // sharing faces.
    const float half = RackSize.x / 2 - 0.01f, depth = RackSize.y;
    Shape rack = Standing({0.05f, Top + 0.06f, 0.05f}, FrameBlue)
                     .Move(half - 0.025f, 0, -0.04f)
                     .Row(2, {0, 0, 0.06f - depth})
                     .MirrorCopyX();
    rack += Beam({-half, 0.55f, -0.02f}, {half, Upper, -0.02f}, {0.01f, 0.03f}).MirrorCopyX().Paint(FrameBlue);
    for (float height : {LowShelf, HighShelf, Upper, Top}) {
        rack += Block({-half, height - 0.03f, 0.02f - depth}, {half, height, 0}, Palette::Timber);
        rack += Block({-half, height - 0.07f, -depth}, {half, height - 0.002f, 0.02f - depth}, Coat(0xd0702c));
    }
    rack += OddsAndEnds(1.8f, 0.36f, seed).Move(-0.9f, Upper, -0.58f);
    rack += Carton({0.6f, 0.42f, 0.5f}).Turn(0, seed * 5.f, 0).Move(-0.55f, Top, -0.42f);
    rack += (seed % 2 ? TyreStack(2) : Crate({0.75f, 0.35f, 0.5f})).Move(0.4f, Top, -0.4f);
    // The seed's parity swaps the sides. When it is odd, the crate covers 0.10 to 0.80 and the
    // small things -0.90 to -0.05; when it is even, the crate covers -0.80 to -0.10 and the small
    // things start at 0.05.
    rack += Crate({0.7f, 0.36f, 0.5f}).Move(seed % 2 ? 0.45f : -0.45f, 0, -0.42f);
    rack += OddsAndEnds(0.85f, 0.34f, seed + 9).Move(seed % 2 ? -0.9f : 0.05f, 0, -0.58f);
    return rack.DarkenBelow(0.6f, 0.65f);
}

Shape ToolChest() {
    Shape chest = Block({-0.4f, 0.12f, -0.48f}, {0.4f, 0.98f, -0.03f}, Palette::Red.Shaded(0.7f), 0.015f);
    chest += Drawers({{-0.37f, 0.15f}, {0.37f, 0.95f}}, -0.48f, 6, Palette::Red);
    chest += Block({-0.3f, 0.98f, -0.38f}, {0.2f, 1.18f, -0.14f}, Palette::Blue, 0.025f);
    chest += Tube({{-0.15f, 1.18f, -0.26f}, {-0.14f, 1.23f, -0.26f}, {0.04f, 1.23f, -0.26f}, {0.05f, 1.18f, -0.26f}},
                  0.01f, 4)
                 .Paint(Handle);
    // Radius and centre height are both 0.06, so the wheels touch the floor and reach up to the
    // body, which begins at 0.12.
    return chest += Rod({0.3f, 0.06f, -0.1f}, {0.35f, 0.06f, -0.1f}, 0.06f)
                        .Row(2, {0, 0, -0.31f})
                        .MirrorCopyX()
                        .Paint(Palette::Rubber);
}

Shape Lockers() {
    constexpr Surface Enamel = Coat(0x8c9c8a);
    Shape door = Block({-0.19f, 0.12f, -0.52f}, {0.19f, 1.87f, -0.5f}, Enamel);
    // Lies 3 mm in front of the door, to keep the slits from flickering against it.
    door += Panel({0, 1.6f, -0.523f}, {0.22f, 0.016f}, Palette::Underseal).Row(4, {0, 0.045f, 0});
    door += Block({0.12f, 0.95f, -0.545f}, {0.145f, 1.1f, -0.52f}, Handle)
                .Add(Panel({0, 1.42f, -0.523f}, {0.12f, 0.06f}, Palette::Paper));
    Shape lockers = Block({-0.61f, 0, -0.5f}, {0.61f, 1.9f, 0}, Enamel.Shaded(0.6f));
    // Doors 0.38 wide at a step of 0.4 leave 2 cm of the darker body showing between them.
    lockers += door.Move(-0.4f, 0, 0).Row(3, {0.4f, 0, 0});
    return lockers.DarkenBelow(1, 0.75f).Add(Carton({0.55f, 0.3f, 0.4f}).Move(0.2f, 1.9f, -0.25f));
}

Shape Stove(float flueTop) {
    // The stove is built round its own axis and moved 0.5 m off the wall at the end. `flueTop` is
    // a height above the floor: the pipe starts at 1 and its collars sit at 1.5, 2.4 and 3.3, so a
    // shorter flue would leave a collar in the air.
    Shape stove = Lathe({{0, 0.2f},
                         {0.3f, 0.2f},
                         {0.3f, 0.26f},
                         {0.25f, 0.3f},
                         {0.33f, 0.5f},
                         {0.33f, 0.72f},
                         {0.26f, 0.94f},
                         {0.35f, 0.97f},
                         {0.35f, 1.01f},
                         {0, 1.01f}},
                        14, 50);
    stove += Beam({0.22f, 0.22f, 0}, {0.31f, 0.02f, 0}, {0.05f, 0.05f}).Ring(4).Turn(0, 45, 0);
    stove += Pole({0, 1, 0.18f}, {0, flueTop, 0.18f}, 0.085f, CastIron, 10);
    stove += Cylinder(0.097f, 0.04f, 10).Move(0, 1.5f, 0.18f).Row(3, {0, 0.9f, 0});
    // Iron comes first, as painting later would cover the fire and the copper.
    stove.Paint(CastIron).Add(Firebox().Move(0, 0.6f, -0.35f)).Add(Kettle().Move(-0.08f, 1.01f, -0.13f));
    return stove.Add(Standing({1, 0.04f, 1.05f}, Palette::Brick).Move(0, 0, -0.05f)).Move(0, 0, -0.5f);
}

Shape Armchair() {
    constexpr Surface Plush = Coat(0x94402f);
    Shape chair = RoundedBox({0.62f, 0.3f, 0.66f}, 0.07f, 1).Move(0, 0.29f, -0.45f).Paint(Plush.Shaded(1.12f));
    chair += RoundedBox({0.7f, 0.8f, 0.18f}, 0.08f, 1).Turn(8, 0, 0).Move(0, 0.6f, -0.15f).Paint(Plush);
    chair += RoundedBox({0.15f, 0.48f, 0.68f}, 0.07f, 1).Move(0.36f, 0.38f, -0.43f).MirrorCopyX().Paint(Plush);
    chair += Standing({0.05f, 0.15f, 0.05f}, Palette::Bark).Move(0.33f, 0, -0.16f).Row(2, {0, 0, -0.55f}).MirrorCopyX();
    // 0.44 is the top of the seat, 0.29 plus half of 0.3. The cat's body reaches 2 cm below its
    // own zero, so it sinks a little into the cushion.
    return chair.DarkenBelow(0.5f, 0.6f).Add(SleepingCat().Move(0, 0.44f, -0.48f));
}

Shape Washstand() {
    Shape stand = Block({-0.36f, 0, -0.44f}, {0.36f, 0.8f, 0}, Coat(0xb9b29c)).DarkenBelow(0.8f, 0.65f);
    stand += Block({0.01f, 0.1f, -0.46f}, {0.33f, 0.74f, -0.44f}, Coat(0xd3ccb4))
                 .Add(Sphere(0.018f, 6).Move(0.06f, 0.55f, -0.47f).Paint(Palette::Brass))
                 .MirrorCopyX();
    stand += Lathe({{0.2f, 0.8f}, {0.29f, 0.93f}, {0.26f, 0.93f}, {0.17f, 0.83f}, {0, 0.82f}}, 12)
                 .Scale({1.15f, 1, 0.8f})
                 .Move(0, 0, -0.25f)
                 .Paint(Palette::White);
    stand +=
        Tube(Rounded(Path{{0, 1.05f, 0}, {0, 1.07f, -0.18f}, {0, 1, -0.19f}}, 0.04f), 0.014f, 5).Paint(Palette::Brass);
    // This reaches x = 0.68 where the cabinet ends at 0.36, so the extent, and with it the
    // collider made by Stand, is off centre.
    return stand += Block({0.46f, 0.85f, -0.04f}, {0.68f, 1.4f, 0}, Coat(0xd9c9a0), 0.015f)
                        .Add(Panel({0.57f, 0.93f, -0.042f}, {0.2f, 0.04f}, Coat(0xb5402f)));
}

Shape Compressor() {
    Shape compressor = Rod({-0.48f, 0.32f, -0.28f}, {0.48f, 0.32f, -0.28f}, 0.21f, 12, 0.1f).Paint(Palette::Yellow);
    compressor += Rod({0.3f, 0.1f, -0.52f}, {0.3f, 0.1f, -0.04f}, 0.1f, 10).Paint(Palette::Rubber);
    compressor += Block({-0.36f, 0, -0.38f}, {-0.3f, 0.16f, -0.18f}, Palette::Iron);
    compressor += Rod({0.02f, 0.63f, -0.28f}, {0.34f, 0.63f, -0.28f}, 0.11f, 10).Paint(Palette::Iron);
    compressor += Box({0.19f, 0.025f, 0.19f}).Move(-0.18f, 0.54f, -0.28f).Row(6, {0, 0.042f, 0}).Paint(Palette::Steel);
    // The white face lies 2 mm in front of the larger black disc, which shows as a rim 1 cm wide.
    return compressor.Add(Disc({-0.36f, 0.56f, -0.4f}, 0.05f, Palette::Paper))
        .Add(Disc({-0.36f, 0.56f, -0.398f}, 0.06f, Palette::Black));
}

Shape GasBottles() {
    const auto bottle = [](float height, Surface paint) {
        Shape body = Lathe({{0.115f, 0}, {0.115f, height - 0.12f}, {0.08f, height - 0.04f}, {0.03f, height}}, 10, 60)
                         .Paint(paint);
        return body += Cylinder(0.03f, 0.12f, 6).Move(0, height + 0.05f, 0).Paint(Palette::Brass);
    };
    Shape bottles =
        bottle(1.35f, Palette::Blue).Move(-0.14f, 0, -0.16f).Add(bottle(1.05f, Palette::Red).Move(0.14f, 0, -0.16f));
    bottles += Block({-0.27f, 0.8f, -0.29f}, {0.27f, 0.83f, 0}, Palette::Iron);
    // The ends of the hose, at 1.43 and 1.13, fall inside the valves, which span from 1 cm below
    // to 11 cm above the bottles' heights of 1.35 and 1.05. A change of either height has to move
    // its end of the hose.
    return bottles += Tube(Spline({{-0.14f, 1.43f, -0.18f},
                                   {-0.05f, 1.2f, -0.32f},
                                   {0.02f, 0.5f, -0.32f},
                                   {0.12f, 0.9f, -0.32f},
                                   {0.14f, 1.13f, -0.18f}},
                                  3),
                           0.01f, 4)
                          .Paint(Palette::Rubber);
}

Shape LeaningThings() {
    Shape things = Pole({-0.45f, 0.2f, 0}, {-0.45f, 1.55f, 0}, 0.015f, Palette::Timber);
    things += Cone(0.14f, 0.03f, 0.42f, 8).Scale({1, 1, 0.4f}).Move(-0.45f, 0, 0).Paint(Coat(0xc9a552));
    things += Pole({0, 0.3f, 0}, {0, 1.5f, 0}, 0.018f, Palette::Timber)
                  .Add(Block({-0.08f, 1.48f, -0.015f}, {0.08f, 1.52f, 0.015f}, Palette::Black));
    things += Block({-0.22f, 0, -0.015f}, {0.22f, 0.38f, 0.005f}, Palette::Orange, 0.008f);
    things += Extrude({{-0.035f, 0}, {-0.04f, 1.7f}, {0, 1.85f}, {0.04f, 1.7f}, {0.035f, 0}}, 0.016f)
                  .Move(0.38f, 0, 0)
                  .Row(2, {0.1f, 0, 0})
                  .Paint(Palette::Red);
    // A tilt of 8 degrees carries the tips of the skis, 1.85 m up, back by 0.26, which is how far
    // the feet are moved out, so the tips end at the wall.
    return things.Turn(8, 0, 0).Move(0, 0, -0.26f);
}

Shape Ladder() {
    Shape ladder = Standing({0.04f, 3, 0.07f}, Palette::Timber).Move(0.22f, 0, 0).MirrorCopyX();
    ladder += Pole({-0.22f, 0.3f, 0}, {0.22f, 0.3f, 0}, 0.017f, Palette::Timber.Shaded(0.85f)).Row(9, {0, 0.3f, 0});
    // At 3 m the same tilt gives 0.42; half the depth of the rails makes up the rest of the 0.45.
    return ladder.Turn(8, 0, 0).Move(0, 0, -0.45f);
}

Shape RagRug() {
    constexpr std::array Rags{Coat(0x9c4634), Coat(0xd2c19a), Coat(0x47657a), Coat(0xc08a3e), Coat(0x6d3a30)};
    // The fixed seed gives the same stripes each time the rug is built.
    Random random(2);
    Shape rug;
    for (int stripe = -9; stripe < 9; ++stripe)
        rug += Panel({stripe * 0.08f, 0, 0}, {0.08f, 0.8f}, AnyOf(Rags, random));
    // 8 mm keeps the rug above the contact shadows, which lie at 4 mm.
    return rug.Turn(90, 0, 0).Move(0, 0.008f, 0);
}

}  // namespace Tavrin::Town::Props
