/*
 * Models the goods that fill shelves, yards and corners, from tins and tyres to crates and
 * firewood. Single things stand at the origin, apart from the tyre, which is centred on it.
 * OddsAndEnds and Firewood combine many pieces with a random generator that they seed themselves,
 * so equal arguments give equal results. TyreStack gets its unevenness from sines instead.
 */
#include "content/town/props/Stores.h"

using namespace engine;
using namespace engine::Shapes;
using namespace Tavrin::Models;

namespace Tavrin::Town::Props {
namespace {

constexpr std::array LabelColors{Coat(0xc2372c), Coat(0xe9b93a), Coat(0x3468a6),
                                 Coat(0x3f7d55), Coat(0xe07b2a), Coat(0xe8e2d0)};

Shape Tin(float radius, float height, Surface label) {
    Shape tin = Lathe({{radius, 0}, {radius, height}, {0, height}}, 8).Paint(Coat(0xb4b8bd));
    // The label is a sleeve 3% wider than the tin. It needs the same eight sides: with corners in
    // other places, the tin's edges would poke through its flats.
    return tin += Pole({0, height * 0.15f, 0}, {0, height * 0.82f, 0}, radius * 1.03f, label, 8);
}

Shape Bottle(float radius, float height, Surface glass) {
    const float neck = radius * 0.35f;
    Shape bottle =
        Lathe({{radius, 0}, {radius, height * 0.62f}, {neck, height * 0.8f}, {neck, height}}, 6).Paint(glass);
    return bottle += Pole({0, height * 0.2f, 0}, {0, height * 0.48f, 0}, radius * 1.04f, Palette::Paper, 6);
}

Shape OilCan(float width, float height, Surface paint) {
    Shape can = Standing({width, height, 0.09f}, paint);
    can += Disc({0, height / 2, -0.047f}, Min(width, height) * 0.34f, Palette::Paper, 8);
    return can += Standing({0.035f, 0.03f, 0.035f}, Palette::Rubber).Move(width * 0.28f, height, 0);
}

}  // namespace

Shape Barrel(Surface paint) {
    // The profile goes over the rim and 0.03 down again before it closes, which leaves the lid
    // sunken.
    Shape barrel = Lathe({{0.29f, 0}, {0.29f, 0.88f}, {0.27f, 0.88f}, {0.27f, 0.85f}, {0, 0.85f}}, 10).Paint(paint);
    barrel += Pole({0, 0.28f, 0}, {0, 0.31f, 0}, 0.302f, paint.Shaded(0.7f), 10).Row(2, {0, 0.3f, 0});
    barrel += Pole({0, 0.36f, 0}, {0, 0.53f, 0}, 0.294f, Palette::Paper, 10);
    return barrel.DarkenBelow(0.4f, 0.7f);
}

Shape Tyre() {
    // The first point is repeated at the end to close the inner wall. The tyre lies flat with its
    // axle along y, 0.32 in radius and 0.19 wide.
    const Contour section{{0.19f, -0.07f}, {0.27f, -0.095f}, {0.32f, -0.06f}, {0.32f, 0.06f},
                          {0.27f, 0.095f}, {0.19f, 0.07f},   {0.19f, -0.07f}};
    return Lathe(section, 12, 60).Paint(Coat(0x37383c));
}

Shape TyreStack(int count) {
    const Shape tyre = Tyre();
    Shape stack;
    // The first centre is half a tyre's width up, so the stack stands on the ground. The step of
    // 0.185 is slightly less than the width, so the tyres press together without gaps.
    for (int i = 0; i < count; ++i)
        stack.Add(tyre, {0.03f * std::sin(i * 2.4f), 0.095f + 0.185f * i, 0.03f * std::cos(i * 3.1f)});
    return stack;
}

Shape Crate(Vec3 size) {
    const Surface batten = Palette::Timber.Shaded(1.08f);
    // A darker, slightly smaller box fills the inside. It shows through the gaps between the
    // slats, which cover 0 to 0.28, 0.355 to 0.635 and 0.71 to 0.99 of the height.
    Shape crate = Standing(size - 0.03f, Palette::Timber.Shaded(0.55f));
    for (int slat = 0; slat < 3; ++slat)
        crate += Standing({size.x, size.y * 0.28f, size.z}, Palette::Timber.Shaded(0.86f + 0.06f * slat))
                     .Move(0, size.y * 0.355f * slat, 0);
    crate += Standing({0.07f, size.y, size.z + 0.03f}, batten).Move(size.x / 2 - 0.03f, 0, 0).MirrorCopyX();
    return crate;
}

Shape Carton(Vec3 size) {
    Shape carton = Standing(size, Palette::Cardboard).DarkenBelow(size.y, 0.82f);
    // The tape starts at 0.7 of the height and ends 0.002 above the top, and it stands out as much
    // at front and back, so it doesn't share a plane with the carton.
    carton += Standing({0.05f, size.y * 0.3f, size.z + 0.004f}, Coat(0x8f6a3c)).Move(0, size.y * 0.7f + 0.002f, 0);
    return carton += Panel({size.x * 0.2f, size.y * 0.35f, -size.z / 2 - 0.003f}, Vec2(size) * 0.3f, Palette::Paper);
}

Shape JerryCan(Surface paint) {
    Shape can = Extrude({{-0.17f, 0}, {-0.17f, 0.34f}, {-0.08f, 0.41f}, {0.17f, 0.41f}, {0.17f, 0}}, 0.16f, 0.02f);
    // The crossed ribs are 0.175 deep against the can's 0.16, so they stand out 0.0075 on both
    // faces.
    can += Beam({-0.1f, 0.08f, 0}, {0.1f, 0.3f, 0}, {0.175f, 0.02f}).MirrorCopyX();
    can += Tube({{-0.05f, 0.4f, 0}, {-0.03f, 0.46f, 0}, {0.13f, 0.46f, 0}, {0.15f, 0.4f, 0}}, 0.012f, 4);
    return can.Paint(paint).Add(Rod({-0.12f, 0.36f, 0}, {-0.16f, 0.42f, 0}, 0.03f, 6).Paint(Palette::Rubber));
}

Shape OddsAndEnds(float length, float tallest, int seed) {
    Random random(seed);
    Shape row;
    for (float x = 0;;) {
        // The upper bound is left out, so kinds run from 0 to 4, and both 3 and 4 become tins. The
        // order of the draws matters: one more or one fewer changes everything after it in the
        // row.
        const int kind = random.Int(0, 5);
        const float height = tallest * random.Range(0.55f, 1);
        const Surface color = AnyOf(LabelColors, random);
        const float width = kind == 0 ? random.Range(0.25f, 0.42f) : kind == 1 ? 0.08f : random.Range(0.11f, 0.19f);
        // The row ends at the first thing that doesn't fit, without trying a narrower one. A
        // length too short for the first thing gives an empty shape.
        if (x + width > length)
            return row;
        const Shape thing = kind == 0   ? Carton({width, height, 0.22f})
                            : kind == 1 ? Bottle(width / 2, Min(height, 0.3f), color.Shaded(0.6f))
                            : kind == 2 ? OilCan(width, Min(height, 0.26f), color)
                                        : Tin(width / 2, Min(height, width * 1.2f), color);
        row.Add(thing, {x + width / 2, 0, 0}, Euler(0, random.Range(-12, 12), 0));
        x += width + random.Range(0.015f, 0.09f);
    }
}

Shape Firewood(int columns, int rows) {
    constexpr float Spacing = 0.16f;
    Random random(columns * rows);
    Shape pile;
    for (int row = 0; row < rows; ++row) {
        // Odd rows have one log fewer and are shifted by half a step, so they lie in the hollows.
        // With four columns, centres are at -0.24, -0.08, 0.08 and 0.24, then at -0.16, 0 and
        // 0.16.
        for (int column = 0; column < columns - row % 2; ++column) {
            const Vec3 center((column + 0.5f * (row % 2) - 0.5f * (columns - 1)) * Spacing, 0.075f + row * 0.135f,
                              random.Range(-0.03f, 0.03f));
            Shape log = Rod({0, 0, -0.2f}, {0, 0, 0.2f}, 0.085f, 5).Paint(Palette::Bark.Shaded(1.2f));
            // Recolours the cut ends, whose normals point along z, and must come after the bark
            // has been painted.
            log.PaintWhere(Coat(0xd9b583).Shaded(random.Range(0.8f, 1)),
                           [](Vec3, Vec3 normal) { return Abs(normal.z) > 0.9f; });
            // A log has five sides and looks the same after 72 degrees, so this range covers every
            // different roll.
            pile.Add(log, center, Euler(0, 0, random.Range(0, 72)));
        }
    }
    return pile;
}

}  // namespace Tavrin::Town::Props
