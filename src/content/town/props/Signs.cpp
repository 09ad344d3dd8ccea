/*
 * Makes the town's signs: lit roundels and name boards, a lantern and road signs on posts. Emblems
 * are drawn flat within a unit radius, and the sign that carries them scales them and sets them
 * before its face. As flat pieces have one side, a sign to be seen from behind gets a second face,
 * and colours are kept apart by small steps towards -z.
 */
#include "content/town/props/Signs.h"

using namespace engine;
using namespace engine::Shapes;
using namespace Tavrin::Models;

namespace Tavrin::Town::Props {
namespace {

constexpr Surface LitLetters = Coat(0xfff0cf, Finish::Glow);
constexpr Surface Post = Coat(0x646b73);
constexpr Surface Ink = Coat(0x24262c);
constexpr Surface SignRed = Coat(0xd23a2e);

Contour StarOutline(int points, float outer, float inner) {
    Contour star;
    // Outer and inner points alternate, beginning with an outer one straight up. Five points give
    // ten corners 36 degrees apart.
    for (int i = 0; i < 2 * points; ++i)
        star.push_back(Vec2(std::sin(Pi * i / points), std::cos(Pi * i / points)) * (i % 2 ? inner : outer));
    return star;
}

/// Flat, and within a radius of 1. What is a hole in it gets `ground`.
Shape EmblemFigure(Emblem emblem, Surface ink, Surface ground) {
    // Holes are not cut. They are pieces in the ground's colour, this far in front of the emblem,
    // so `ground` has to match what is behind it.
    constexpr float Hole = -0.02f;
    switch (emblem) {
    case Emblem::Spanner: {
        Shape end = Disc({0, 0.6f, 0}, 0.36f, ink, 10).Add(Panel({0, 0.8f, Hole}, {0.28f, 0.42f}, ground));
        return end.Ring(2, Axis::Forward).Add(Panel({}, {0.26f, 0.8f}, ink)).Turn(0, 0, -45);
    }
    case Emblem::Drop: {
        Contour drop = Arc({0, -0.28f}, 0.56f, 150, 390, 10);
        drop.emplace_back(0, 0.92f);
        return Figure(drop, 0, ink);
    }
    case Emblem::Cog:
        return Panel({0, 0.72f, 0}, {0.32f, 0.36f}, ink)
            .Ring(8, Axis::Forward)
            .Add(Disc({}, 0.66f, ink))
            .Add(Disc({0, 0, Hole}, 0.28f, ground, 10));
    case Emblem::Flag: {
        Shape flag;
        // The row number is added to the square's so that the colours shift by one in each row.
        // Without it, rows of four would line up into stripes. The dark squares take the file's
        // Ink, not the parameter `ink`.
        for (int square = 0; square < 16; ++square)
            flag += Panel({(square % 4 - 1.5f) * 0.34f, (square / 4 - 1.5f) * 0.34f, 0}, Vec2(0.34f),
                          (square + square / 4) % 2 ? ink : Ink);
        return flag;
    }
    case Emblem::Wheel:
        return Disc({0, 0.45f, Hole}, 0.2f, ground, 8).Ring(5, Axis::Forward).Add(Disc({}, 0.85f, ink));
    case Emblem::Star:
        return Figure(StarOutline(5, 0.95f, 0.4f), 0, ink);
    case Emblem::Snowflake:
        break;
    }
    // The snowflake is drawn after the switch, so that every path returns a shape. One arm with
    // two twigs is repeated six times, 60 degrees apart.
    Shape twigs = Panel({0, 0.16f, 0}, {0.1f, 0.32f}, ink).Turn(0, 0, 50).Move(0, 0.5f, 0).MirrorCopyX();
    return twigs.Add(Panel({0, 0.45f, 0}, {0.12f, 0.9f}, ink)).Ring(6, Axis::Forward);
}

Shape WarningTriangle() {
    const Contour edge{{-0.55f, -0.32f}, {0, 0.63f}, {0.55f, -0.32f}};
    // The flipped copy in the post's grey is the back of the plate. Yellow follows at -0.01, and
    // symbols go to -0.02.
    Shape plate = Figure(edge, 0, SignRed).Add(Figure(edge, 0, Post).Flip());
    return plate += Figure(Inset(edge, 0.08f), -0.01f, Coat(0xf5d24e));
}

Shape SignPlate(RoadSign sign) {
    switch (sign) {
    case RoadSign::Crossroads:
        return WarningTriangle()
            .Add(Panel({0, -0.02f, -0.02f}, {0.07f, 0.36f}, Ink))
            .Add(Panel({0, -0.02f, -0.02f}, {0.36f, 0.07f}, Ink));
    case RoadSign::Slippery:
        return WarningTriangle().Add(EmblemFigure(Emblem::Snowflake, Ink, Ink).Scale(0.22f).Move(0, 0, -0.02f));
    case RoadSign::SpeedLimit:
        break;
    }
    Shape plate =
        Disc({}, 0.45f, SignRed).Add(Disc({}, 0.45f, Post).Flip()).Add(Disc({0, 0, -0.01f}, 0.35f, Coat(0xf5d24e)));
    return plate += Words("60", {0, 0, -0.02f}, 0.32f, Ink);
}

}  // namespace

Shape Roundel(Emblem emblem, float radius, std::uint32_t rgb) {
    const Surface ground = Coat(rgb, Finish::Glow);
    // All is modelled at radius 1 and scaled last, depths included. The emblem shrinks to 0.76 to
    // fit the disc of 0.9, but keeps its depth scale so that its holes stay clear.
    Shape face = Disc({0, 0, -0.12f}, 0.9f, ground, 18)
                     .Add(EmblemFigure(emblem, LitLetters, ground).Scale({0.76f, 0.76f, 1}).Move(0, 0, -0.14f));
    // The ring turns a copy of the face to the other side. The drum is added later, as it already
    // has both sides.
    return face.Ring(2).Add(Rod({0, 0, -0.1f}, {0, 0, 0.1f}, 1, 18).Paint(Palette::Paper)).Scale(radius);
}

Shape PylonSign(Emblem emblem, std::uint32_t rgb) {
    // The roundel spans 4.9 to 7.5 in height, so a post that ends at 5 reaches just inside its
    // rim.
    Shape pylon = Roundel(emblem, 1.3f, rgb).Move(0, 6.2f, 0).Add(Pole({}, {0, 5, 0}, 0.13f, Post, 6));
    return pylon += SnowHeap(0.6f, 0.22f, 6).Scale({1, 1, 0.28f}).Move(0, 7.38f, 0);
}

Shape NameBoard(std::string_view name, float letterHeight, Surface board) {
    const Shape letters = Words(name, {0, 0, -0.13f}, letterHeight, LitLetters);
    // The board is sized from the measured letters plus a margin. Letters 0.5 high add 0.3 at
    // either end and 0.175 above and below, whatever the name.
    const Vec2 half = Vec2(letters.Extent().Extents()) + letterHeight * Vec2(0.6f, 0.35f);
    Shape sign = Block(Vec3(-half, -0.1f), Vec3(half, 0), board).Add(letters);
    // The frame is 0.06 larger all round but 0.03 shallower, so it shows as a rim behind the
    // board's face.
    sign += Block(Vec3(-half - 0.06f, -0.07f), Vec3(half + 0.06f, 0), Palette::Paper);
    return sign += SnowCap({0, half.y + 0.06f, -0.07f}, {2 * half.x + 0.14f, 0.18f}, 0.1f);
}

Shape WallLantern() {
    Shape lantern = Cone(0.09f, 0.14f, 0.26f, 6).Move(0, -0.26f, -0.26f).Paint(Coat(0xffe0a3, Finish::Glow));
    lantern += Cone(0.2f, 0.02f, 0.13f, 6).Move(0, 0, -0.26f).Paint(Ink);
    return lantern += Block({-0.02f, 0.06f, -0.26f}, {0.02f, 0.1f, 0}, Ink);
}

Shape SignPost(RoadSign sign) {
    // The post's radius is 0.045, so the plate at -0.06 stands wholly in front of it.
    return SignPlate(sign).Move(0, 2.9f, -0.06f).Add(Pole({}, {0, 3.2f, 0}, 0.045f, Post));
}

}  // namespace Tavrin::Town::Props
