/*
 * Builds the painted meshes that dress the garage: tools, prints and fittings for its walls, and
 * lamps, a chain hoist and a festoon for its roof. Functions assemble kit pieces in a local frame
 * and return the finished Shape, so placing it in the garage is left to the caller. The viewer
 * looks along +z, so whatever must be seen in front needs the more negative z. Paint colours what
 * a shape holds at that moment, which is why parts of another colour are added after it.
 */
#include "content/town/garage/Hangings.h"

#include "content/town/props/Stores.h"

using namespace engine;
using namespace engine::Shapes;
using namespace Tavrin::Models;

namespace Tavrin::Town::Props {
namespace {

constexpr Surface ToolSteel = Coat(0xc5cad0, Finish::Satin);
constexpr Surface Ink = Coat(0x2b2d36);
constexpr Surface PosterRed = Coat(0xc63d2f);
// Negative because the viewer looks along +z. Prints count in multiples of it: paper at 1, ground
// at 2, pictures from 3 upwards. Two overlapping colours on the same multiple would lie in one
// plane and flicker.
constexpr float Layer = -0.002f;  ///< from one colour of a print to the next

// Tools hang down from the origin.

Shape Spanner(float length) {
    // The head grows with the length, so a set looks graded: 0.42 long gives a radius of about
    // 0.043, and 0.186 gives about 0.028.
    const float head = 0.016f + length * 0.065f;
    // The arc covers 300 degrees and leaves 60 open at the top. The two points added next lie
    // below the centre, so the outline dips into the disc there and forms the mouth.
    Contour jaw = Arc({0, 0}, head, 120, 420, 7);
    jaw.insert(jaw.end(), {{head * 0.4f, -head * 0.15f}, {-head * 0.4f, -head * 0.15f}});
    Shape spanner =
        Extrude(jaw, 0.01f).Add(BoxBetween({-head * 0.4f, -length, -0.004f}, {head * 0.4f, -head * 0.6f, 0.004f}));
    // Painted before the discs are added, so that the ring end keeps its dark hole.
    return spanner.Paint(ToolSteel)
        .Add(Disc({0, -length, -0.006f}, head * 0.85f, ToolSteel, 8))
        .Add(Disc({0, -length, -0.008f}, head * 0.45f, Ink, 6));
}

Shape Screwdriver(float length, Surface grip) {
    // Both lengths count from the origin, so the visible shaft is `length` less the 0.11 of the
    // grip, and `length` has to be more than that.
    return Rod({0, 0, 0}, {0, -0.11f, 0}, 0.017f, 6)
        .Paint(grip)
        .Add(Pole({0, -0.11f, 0}, {0, -length, 0}, 0.005f, ToolSteel, 4));
}

Shape Hammer(float length, Vec2 head) {
    return Block({-0.014f, -length, -0.01f}, {0.014f, 0, 0.01f}, Coat(0xd2a869))
        .Add(Box({head, head.y}, 0.008f).Paint(Palette::Iron));
}

Shape Pliers(Surface grip) {
    // The jaw starts left of the centre and ends right of it, crossing x = 0 about 0.036 down. The
    // mirrored half crosses at the same height, which makes the pivot.
    Shape half = Beam({-0.008f, 0, 0}, {0.012f, -0.09f, 0}, {0.012f, 0.018f}).Paint(ToolSteel);
    return half.Add(Beam({0.012f, -0.09f, 0}, {0.04f, -0.23f, 0}, {0.016f, 0.018f}).Paint(grip)).MirrorCopyX();
}

Shape Saw() {
    Shape saw = Figure({{-0.07f, -0.1f}, {0.06f, -0.1f}, {0.06f, -0.65f}, {0.01f, -0.65f}}, 0, ToolSteel);
    return saw.Add(Block({-0.06f, -0.13f, -0.014f}, {0.06f, 0.02f, 0.01f}, Coat(0x9a4f26), 0.012f))
        .Add(Panel({0, -0.04f, -0.016f}, {0.07f, 0.04f}, Ink));
}

Shape Radio() {
    Shape radio = Block({-0.22f, 0, -0.08f}, {0.22f, 0.25f, 0.08f}, Palette::Veneer, 0.025f);
    radio += Panel({0, 0.155f, -0.082f}, {0.37f, 0.12f}, Coat(0xd8c69a));
    radio += Panel({0, 0.055f, -0.082f}, {0.22f, 0.04f}, Palette::WarmLight);
    // MirrorCopyX applies to the disc alone, before it joins the radio. The aerial below therefore
    // stays single.
    radio += Disc({0.155f, 0.055f, -0.085f}, 0.022f, Palette::Paper, 8).MirrorCopyX();
    return radio += Pole({0.16f, 0.25f, 0}, {0.36f, 0.6f, 0}, 0.004f, ToolSteel, 3);
}

Shape Sheet(Vec2 size, Surface ground) {
    // The paper is 0.05 larger than the ground in both directions, which leaves a margin of 0.025
    // on all sides.
    return Panel({0, 0, Layer}, size + 0.05f, Palette::Paper).Add(Panel({0, 0, 2 * Layer}, size, ground));
}

/// The saloon from the side, one metre long.
Shape CarFigure(Surface body, Surface glass, Surface wheels) {
    // The figure takes up depths from 0 to 2 * Layer: body, then glass and wheels, then hubs.
    // Whoever puts it on a print moves it in front of what is already there and must leave room
    // for those two steps.
    Shape car = Figure({{-0.5f, 0.05f},
                        {-0.5f, 0.19f},
                        {-0.3f, 0.2f},
                        {-0.22f, 0.33f},
                        {0.12f, 0.33f},
                        {0.22f, 0.2f},
                        {0.5f, 0.18f},
                        {0.5f, 0.05f}},
                       0, body);
    car += Figure({{-0.26f, 0.21f}, {-0.2f, 0.305f}, {-0.06f, 0.305f}, {-0.06f, 0.21f}}, Layer, glass);
    car += Figure({{-0.04f, 0.21f}, {-0.04f, 0.305f}, {0.11f, 0.305f}, {0.18f, 0.21f}}, Layer, glass);
    return car +=
           Disc({0.3f, 0.06f, Layer}, 0.08f, wheels).Add(Disc({0.3f, 0.06f, 2 * Layer}, 0.04f, glass, 8)).MirrorCopyX();
}

}  // namespace

// The tools are laid out around z = 0 first and moved in front of the board together at the end,
// so positions in here are relative to the board's middle and not to its face.
Shape ToolBoard() {
    constexpr std::array Grips{Palette::Red, Palette::Yellow, Palette::Blue};
    Shape tools;
    for (int i = 0; i < 10; ++i)
        tools += Spanner(0.42f - 0.026f * i).Move(-2.05f + 0.115f * i, 0.38f, 0);
    // Lengths repeat after four and colours after three, so no two of the seven screwdrivers are
    // alike.
    for (int i = 0; i < 7; ++i)
        tools += Screwdriver(0.2f + 0.025f * (i % 4), Grips[i % 3]).Move(-2 + 0.08f * i, -0.15f, 0);
    // The counter is used directly as an index into Grips, so this loop can't run past the three
    // colours. Hammer heads grow by factors of 1, 1.3 and 1.6.
    for (int i = 0; i < 3; ++i) {
        tools += Pliers(Grips[i]).Move(-1.3f + 0.16f * i, -0.12f, 0);
        tools += Hammer(0.3f + 0.09f * i, Vec2(0.12f, 0.035f) * (1 + 0.3f * i)).Move(-0.65f + 0.24f * i, 0.36f, 0);
    }
    tools += Saw().Move(0.2f, 0.4f, 0);
    tools += Box({0.42f, 0.022f, 0.022f})
                 .Ring(2, Axis::Forward)
                 .Add(Box({0.022f, 0.42f, 0.022f}))
                 .Turn(0, 0, 40)
                 .Move(0.62f, 0.2f, 0)
                 .Paint(ToolSteel);
    // Scaled after it is turned upright, so the stretch of 1.6 acts along the height. The loops
    // then hang as long ovals, and the row sets each 0.03 lower than the last.
    tools += Torus(0.13f, 0.009f, 12, 4)
                 .Turn(90, 0, 0)
                 .Scale({0.7f, 1.6f, 1})
                 .Move(1.05f, 0.18f, 0)
                 .Row(3, {0.14f, -0.03f, 0})
                 .Paint(Palette::Rubber);
    tools += Block({-0.7f, -0.36f, -0.02f}, {0.1f, -0.3f, 0.01f}, Palette::Yellow);
    // Dividing by three groups the colours: three bins red, three yellow, one blue. More than nine
    // bins would index past the end of Grips.
    for (int i = 0; i < 7; ++i) {
        // A small-parts bin: its open mouth dark under the rim, and a paper label on the lip.
        Shape bin = Block({0, -0.44f, -0.07f}, {0.17f, -0.33f, 0.02f}, Grips[i / 3].Shaded(0.9f), 0.008f);
        bin += Panel({0.085f, -0.352f, -0.072f}, {0.15f, 0.028f}, Ink);
        bin += Panel({0.085f, -0.405f, -0.072f}, {0.08f, 0.03f}, Palette::Paper);
        tools += bin.Move(0.55f + 0.21f * i, 0, 0);
    }
    tools += Sheet({0.2f, 0.28f}, Palette::Paper)
                 .Add(Panel({0, 0.08f, 3 * Layer}, {0.16f, 0.008f}, Ink).Row(5, {0, -0.04f, 0}))
                 .Turn(0, 0, 5)
                 .Move(1.85f, 0.2f, 0.018f);

    Shape board = Block({-2.25f, -0.5f, -0.025f}, {2.25f, 0.5f, 0}, Coat(0x8a6540));
    // The row's step is the board's height plus the strip's own 0.04, so the second strip lies
    // flush below the lower edge.
    board += Block({-2.28f, 0.5f, -0.04f}, {2.28f, 0.54f, 0}, Palette::Bark).Row(2, {0, -1.04f, 0});
    // Five joints 0.75 apart divide the 4.5 of width into six equal boards.
    board += Panel({-1.5f, 0, -0.027f}, {0.008f, 1}, Palette::Bark).Row(5, {0.75f, 0, 0});
    // The board's face is at -0.025. The parts that reach furthest back, the bins at 0.02, end at
    // -0.027 and so stay in front of it.
    return board.Add(tools.Move(0, 0, -0.047f));
}

Shape WallShelf(float length) {
    const float half = length / 2;
    Shape shelf = Block({-half, -0.035f, -0.28f}, {half, 0, 0}, Palette::Timber);
    shelf += Beam({half - 0.3f, -0.22f, 0}, {half - 0.3f, -0.03f, -0.24f}, {0.025f, 0.025f})
                 .MirrorCopyX()
                 .Paint(Palette::Iron);
    // The radio stands in a gap between two rows of things. With a length of 3, the left row may
    // fill -1.45 to 0.25, the radio's case takes 0.38 to 0.82, and the right row starts at 0.9.
    // Moving one means checking the other two.
    shelf += Radio().Move(half - 0.9f, 0, -0.16f);
    // The fixed seeds give the same things on the shelf at each call. If the shelf is too short
    // for the left row's first thing, that row is simply empty.
    return shelf.Add(OddsAndEnds(length - 1.3f, 0.3f, 11).Move(0.05f - half, 0, -0.16f))
        .Add(OddsAndEnds(0.55f, 0.25f, 5).Move(half - 0.6f, 0, -0.16f));
}

Shape TyreRail(int count) {
    // Half the rail's length: 0.11 for each tyre and 0.06 to spare at either end. For four tyres
    // it is 0.5, and they stand at -0.33, -0.11, 0.11 and 0.33, centred on the origin.
    const float half = count * 0.11f + 0.06f;
    // A tyre is modelled with its axle along y, so the quarter turn lays the axle along the rails.
    Shape rail = Tyre().Turn(0, 0, 90).Move(0.17f - half, 0.25f, -0.36f).Row(count, {0.22f, 0, 0});
    // The rails run 0.21 before and behind the axles and 0.25 below them, about 0.33 away, so
    // tyres with a radius of 0.32 rest on them. A change to the tyre's size has to be followed
    // here.
    rail += Pole({-half, 0, -0.15f}, {half, 0, -0.15f}, 0.018f, Palette::Orange).Row(2, {0, 0, -0.42f});
    return rail +=
           Tube({{half, 0, 0}, {half, 0, -0.6f}, {half, -0.4f, 0}}, 0.018f, 4).MirrorCopyX().Paint(Palette::Orange);
}

Shape RallyPoster() {
    Shape poster = Sheet({0.8f, 1.1f}, Coat(0x27507d));
    poster += Disc({0.16f, 0.13f, 3 * Layer}, 0.17f, Coat(0xf2b04a));
    poster += Figure(
        {{-0.4f, -0.55f}, {-0.4f, 0}, {-0.2f, 0.2f}, {0.02f, -0.03f}, {0.2f, 0.07f}, {0.4f, -0.1f}, {0.4f, -0.55f}},
        4 * Layer, Coat(0xdde8f2));
    // The depth keeps a scale of 1, because shrinking it would also shrink the steps between the
    // car's colours.
    poster +=
        CarFigure(PosterRed, Palette::Paper, Ink).Scale({0.62f, 0.62f, 1}).Turn(0, 0, 9).Move(0, -0.31f, 5 * Layer);
    // The title lies on the bare ground and needs 3 steps. The year lies over the hills, which are
    // at 4, so it needs 5.
    return poster.Add(Words("RALLY", {0, 0.42f, 3 * Layer}, 0.14f, Palette::Paper))
        .Add(Words("1974", {0, -0.46f, 5 * Layer}, 0.09f, Coat(0x27507d)));
}

Shape OilPoster() {
    // The arc leaves the top third open, and the added tip closes it with two straight sides. The
    // tip is two radii from the centre (0.28 against 0.14), which is where lines from it touch the
    // circle at 30 and 150 degrees, so the sides run into the curve without a corner.
    Contour drop = Arc({0, -0.02f}, 0.14f, 150, 390, 10);
    drop.emplace_back(0, 0.26f);
    Shape poster = Sheet({0.62f, 0.85f}, Coat(0xe8b33a)).Add(Disc({0, 0.1f, 3 * Layer}, 0.26f, PosterRed, 20));
    return poster.Add(Figure(drop, 4 * Layer, Ink).Move(0, 0.05f, 0))
        .Add(Words("10W-40", {0, -0.29f, 3 * Layer}, 0.1f, Ink));
}

Shape Blueprint() {
    constexpr Surface Cyanotype = Coat(0x2f5f9c), Chalk = Coat(0xcfe0f2);
    // Glass gets the colour of the ground, so windows and hubs look left blank in the drawing.
    Shape print = Sheet({1.25f, 0.7f}, Cyanotype)
                      .Add(CarFigure(Chalk, Cyanotype, Cyanotype.Shaded(0.6f)).Move(0, -0.1f, 3 * Layer));
    // The dimension line is 1 long with ticks at -0.5 and 0.5, the exact ends of the unscaled car.
    // Scaling the car would need the same factor here.
    print += Panel({0, -0.21f, 3 * Layer}, {1, 0.008f}, Chalk)
                 .Add(Panel({0.5f, -0.21f, 3 * Layer}, {0.008f, 0.06f}, Chalk).MirrorCopyX());
    return print += Words("4120", {0, -0.27f, 3 * Layer}, 0.05f, Chalk);
}

Shape Calendar() {
    Shape calendar =
        Sheet({0.34f, 0.52f}, Palette::Paper).Add(Panel({0, 0.14f, 3 * Layer}, {0.32f, 0.22f}, Coat(0x7fb0d6)));
    calendar += Figure({{-0.06f, 0.04f}, {0, 0.22f}, {0.06f, 0.04f}}, 4 * Layer, Palette::Needles)
                    .Move(-0.06f, 0, 0)
                    .Row(2, {0.13f, 0, 0});
    // Six dark days and a red seventh at the next step of 0.045 make one week, which is then
    // repeated as a whole into five lines.
    Shape week = Panel({-0.135f, -0.04f, 3 * Layer}, {0.026f, 0.026f}, Ink).Row(6, {0.045f, 0, 0});
    return calendar +=
           week.Add(Panel({0.135f, -0.04f, 3 * Layer}, {0.026f, 0.026f}, PosterRed)).Row(5, {0, -0.045f, 0});
}

Shape NumberPlates() {
    const auto plate = [](std::string_view number, Surface ground, Surface figures) {
        return Block({-0.26f, -0.065f, -0.008f}, {0.26f, 0.065f, 0}, ground)
            .Add(Words(number, {0, 0, -0.01f}, 0.075f, figures));
    };
    // The three plates share one depth, so they must not overlap: the second's lowest corner is
    // near -0.033, and the third's top edge is near -0.055, a narrow gap.
    Shape plates = plate("TA 1970", Ink, Palette::Paper).Turn(0, 0, 3).Move(-0.3f, 0.1f, 0);
    plates += plate("38-14 K", Coat(0xe8b33a), Ink).Turn(0, 0, -4).Move(0.3f, 0.05f, 0);
    return plates += plate("VR 205", Palette::Paper, PosterRed).Move(-0.05f, -0.12f, 0);
}

Shape Clock() {
    Shape clock = Rod({0, 0, 0}, {0, 0, -0.05f}, 0.24f, 18)
                      .Paint(Palette::Red)
                      .Add(Disc({0, 0, -0.052f}, 0.205f, Palette::Paper, 18));
    clock += Panel({0, 0.175f, -0.054f}, {0.014f, 0.04f}, Ink).Ring(12, Axis::Forward);
    // The hand is placed off the centre first and then turned, so it swings about the clock's
    // middle. It reaches from -0.015 to 0.115, which leaves a short tail beyond the pivot.
    clock += Panel({0, 0.05f, -0.056f}, {0.02f, 0.13f}, Ink).Turn(0, 0, -125);
    return clock += Panel({0, 0.07f, -0.058f}, {0.013f, 0.18f}, Ink).Turn(0, 0, -55);
}

Shape FuseBox() {
    Shape box = Block({-0.22f, -0.3f, -0.14f}, {0.22f, 0.3f, 0}, Coat(0x8b9298), 0.015f);
    box += Figure({{-0.09f, -0.04f}, {0, 0.12f}, {0.09f, -0.04f}}, -0.142f, Palette::Yellow);
    box += Panel({0, 0.025f, -0.144f}, {0.016f, 0.07f}, Ink)
               .Add(Disc({0.13f, -0.21f, -0.142f}, 0.016f, Coat(0x7dff8a, Finish::Glow), 6));
    // The pipes end 2.2 above the box's middle, so the wall needs that much height above it.
    return box += Pole({-0.08f, 0.3f, -0.03f}, {-0.08f, 2.2f, -0.03f}, 0.014f, Palette::Iron).MirrorCopyX();
}

Shape Extinguisher() {
    Shape bottle = Lathe({{0, -0.25f}, {0.08f, -0.25f}, {0.08f, 0.14f}, {0.025f, 0.21f}}, 10, 60).Paint(Palette::Red);
    bottle += Pole({0, -0.1f, 0}, {0, 0.04f, 0}, 0.082f, Palette::Paper, 10);
    bottle += Tube({{0.07f, 0.29f, 0}, {0, 0.25f, 0}, {0, 0.21f, 0}, {-0.1f, 0.18f, 0}, {-0.11f, -0.1f, 0}}, 0.014f, 4)
                  .Paint(Palette::Black);
    // Built around its own axis, then moved forward by a little more than the label's radius of
    // 0.082, so that its back just clears the wall.
    return bottle.Move(0, 0, -0.085f);
}

Shape HoseCoil() {
    // Each further loop lies 0.024 nearer the viewer and 0.018 lower. The hook reaches to -0.16,
    // past the front loop at about -0.1, so a longer row needs a longer hook.
    Shape coil = Torus(0.24f, 0.014f, 14, 4)
                     .Turn(90, 0, 0)
                     .Scale({0.85f, 1.15f, 1})
                     .Move(0, 0, -0.03f)
                     .Row(4, {0.012f, -0.018f, -0.024f});
    return coil.Paint(Palette::Orange).Add(Rod({0, 0.23f, 0}, {0, 0.24f, -0.16f}, 0.02f, 6).Paint(Palette::Iron));
}

Shape CoatOnHook() {
    Shape coat = Extrude(
        Rounded(
            Contour{{-0.05f, 0.4f}, {0.05f, 0.4f}, {0.22f, 0.27f}, {0.21f, -0.5f}, {-0.21f, -0.5f}, {-0.22f, 0.27f}},
            0.05f, 2),
        0.13f, 0.04f);
    coat += Rod({0.2f, 0.27f, -0.02f}, {0.26f, -0.3f, -0.04f}, 0.06f, 6).MirrorCopyX();
    // Paint changes the coat in place and covers body and sleeves at once. The dark line and the
    // red piece come afterwards to keep their own colours.
    coat.Paint(Coat(0x35557a)).Add(Panel({0, -0.08f, -0.067f}, {0.012f, 0.8f}, Ink));
    coat += Block({-0.05f, -0.15f, -0.085f}, {0.04f, 0.38f, -0.06f}, PosterRed, 0.01f);
    // The coat is modelled around z = 0 and has to move forward to hang before the wall. The board
    // joins after the move, because its back is already at z = 0.
    return coat.Move(0, 0, -0.08f).Add(Block({-0.4f, 0.36f, -0.025f}, {0.4f, 0.45f, 0}, Palette::Timber));
}

Shape FanHousing() {
    Shape housing = Block({-0.46f, -0.46f, -0.05f}, {0.46f, 0.46f, 0}, Coat(0x6d757c), 0.012f);
    housing += Disc({0, 0, -0.052f}, 0.39f, Coat(0x8fa3cf, Finish::Glow), 20);
    housing += Torus(0.4f, 0.025f, 20, 4).Turn(90, 0, 0).Move(0, 0, -0.08f).Paint(Palette::Iron);
    // The blades are a separate shape so that they can turn. Their hub reaches 0.04 either way, so
    // their centre fits between -0.092 and -0.12, clear of both the glowing disc and these bars.
    return housing += Block({-0.41f, -0.008f, -0.17f}, {0.41f, 0.008f, -0.16f}, Palette::Iron)
                          .Add(Block({-0.008f, -0.41f, -0.17f}, {0.008f, 0.41f, -0.16f}, Palette::Iron));
}

Shape FanBlades() {
    // The blade is pitched about its own length before the ring copies it, so all five get the
    // same pitch. The hub is added after the ring and stays single.
    Shape blades =
        Figure(Rounded(Contour{{-0.02f, 0}, {-0.13f, 0.35f}, {0.13f, 0.36f}, {0.03f, 0}}, 0.07f), 0, Coat(0x50545b))
            .Turn(0, 14, 0);
    return blades.Ring(5, Axis::Forward).Add(Rod({0, 0, 0.04f}, {0, 0, -0.04f}, 0.07f, 10).Paint(Palette::Red));
}

Shape PendantLamp(float drop) {
    const Contour shade{{0.3f, -0.02f}, {0.22f, 0.1f}, {0.07f, 0.17f}, {0.05f, 0.26f}, {0, 0.26f}};
    Shape lamp = Lathe(shade, 14, 60).Paint(Coat(0x3f8a66, Finish::Satin));
    // The surface has one side, so the same profile is added again, flipped and glowing, to give
    // the shade a lit inside.
    lamp += Lathe(shade, 14, 60).Flip().Paint(Coat(0xffdca0, Finish::Glow));
    lamp += Sphere(0.065f, 8).Paint(Coat(0xfffbea, Finish::Glow));
    return lamp += Pole({0, 0.25f, 0}, {0, drop, 0}, 0.008f, Palette::Rubber, 4);
}

Shape ChainHoist() {
    Shape hoist = Rod({0, -0.24f, -0.06f}, {0, -0.24f, 0.06f}, 0.14f, 12, 0.02f).Paint(Palette::Yellow);
    hoist += Pole({0, -0.12f, 0}, {0, 0, 0}, 0.018f, Palette::Iron);
    const Shape link = Torus(0.02f, 0.005f, 5, 3).Turn(90, 0, 0).Scale({0.8f, 1.5f, 1}).Paint(Palette::Iron);
    // Neighbouring links are a quarter turn apart. A link is 0.075 long but the step is 0.048, so
    // they reach into one another. The last is centred at -1.014 and ends near -1.05, which
    // overlaps the hook's start at -1.04: a different number of links means moving the hook.
    for (int i = 0; i < 14; ++i)
        hoist.Add(link, {0, -0.39f - 0.048f * i, 0}, Euler(0, 90.f * i, 0));
    return hoist += Tube(AtDepth(Arc({0, -1.1f}, 0.06f, 90, 370, 7), 0), 0.014f, 5).Paint(Palette::Red);
}

Shape Festoon(Vec3 from, Vec3 to, float sag, float bulbRadius) {
    constexpr std::array Bulbs{0xffd98au, 0xff8f6bu, 0xfff1c9u, 0x9fe0a8u, 0xffc15eu, 0x9cc4ffu};
    // Bulbs hang about 13 radii apart: 6.5 of distance with a radius of 0.05 gives 10. Ends closer
    // than half a step round to zero bulbs and give an empty shape. The radius must be above zero.
    const int count = RoundToInt(Distance(from, to) / (bulbRadius * 13));
    const auto wireAt = [&](float share) {
        // A parabola that is zero at both ends and exactly `sag` in the middle. A quarter of the
        // way along it hangs by 0.75 * sag.
        return Lerp(from, to, share) + Axis::Down * (4 * sag * share * (1 - share));
    };
    Shape bulb = Lathe({{0, -2.4f * bulbRadius}, {bulbRadius, -1.4f * bulbRadius}, {0, 0}}, 5);
    Shape festoon;
    for (int i = 0; i < count; ++i) {
        festoon += Pole(wireAt(float(i) / count), wireAt(float(i + 1) / count), bulbRadius * 0.16f, Palette::Rubber, 3);
        // The bulb sits on the curve, while the wire is a straight piece between two points of it.
        // The gap is sag / count², so 0.005 for a sag of 0.5 and ten bulbs.
        festoon.Add(bulb.Paint(Coat(Bulbs[i % Bulbs.size()], Finish::Glow)), wireAt((i + 0.5f) / count));
    }
    return festoon;
}

}  // namespace Tavrin::Town::Props
