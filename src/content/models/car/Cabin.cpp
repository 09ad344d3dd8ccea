/*
 * Builds the inside of the car from the proportions in its BodyStyle. Small pieces are modelled
 * around their own origins, facing the driver along -z, and the methods of Cabin then carry them
 * into car space. The driver's things hang on Datum(), so they move together when the belt, the
 * cowl or the width changes. The Dials table feeds both the painted faces and the needles, which
 * keeps the two in agreement. Fixed() gathers what stays in the car, while seats, steering wheel
 * and needles are made separately.
 */
#include "content/models/car/Cabin.h"

#include "content/models/Lettering.h"
#include "content/models/car/Coachwork.h"
#include "content/models/car/Glasshouse.h"
#include "engine/geometry/Shapes.h"

using namespace engine;
using namespace engine::Shapes;

namespace Tavrin::Models {
namespace {

constexpr Surface DialMarks = Coat(0xd5e6cf, Finish::Glow);
constexpr Surface DialWarning = Coat(0xe8452c, Finish::Glow);
constexpr Surface NeedlePaint = Coat(0xff8a3a, Finish::Glow);
constexpr Surface Padding = Coat(0x303134);

// One instrument. The labels are spread evenly over the sweep, so the last must stand for
// fullScale: the rev counter ends at "8" for 8000. At least two labels are needed, since DialFace
// divides by the number of steps between them.
struct Dial {
    Needle::Reading reading;
    Vec2 center;  ///< on the binnacle
    float radius;
    // In degrees, half to each side of straight up.
    float sweep;
    float fullScale;
    std::vector<const char*> labels;
    const char* unit;
};

const std::vector<Dial> Dials{
    {Needle::Reading::Speed, {-0.07f, 0}, 0.06f, 240, 200, {"0", "40", "80", "120", "160", "200"}, "KMH"},
    {Needle::Reading::Revs, {0.07f, 0}, 0.06f, 240, 8000, {"0", "2", "4", "6", "8"}, "RPM"},
    {Needle::Reading::Fuel, {0.245f, 0.005f}, 0.038f, 120, 1, {"E", "F"}, "FUEL"},
    {Needle::Reading::Heat, {0.335f, 0.005f}, 0.038f, 120, 1, {"C", "H"}, "TEMP"},
};

/// Facing -z.
Shape DialFace(const Dial& dial) {
    // Layers are kept apart in depth to stay visible: the face is 4 mm in front of the binnacle,
    // the marks 5.5, the needle from Needles() 9 and the chrome rim 12.
    const float radius = dial.radius;
    Shape face =
        Lathe({{radius * 1.1f, 0}, {radius * 1.06f, 0.012f}, {radius, 0.004f}}, 20, 120).Paint(Palette::Chrome);
    // The lathes are made facing up, and the turn applies to rim and face together. The marks are
    // drawn upright from the start, so they are added later.
    face.Add(Lathe({{radius, 0.004f}, {0, 0.004f}}, 20).Paint(Palette::Underseal.Shaded(0.5f))).Turn(-90, 0, 0);

    constexpr int TicksPerLabel = 4;
    const int ticks = (int(dial.labels.size()) - 1) * TicksPerLabel;
    Shape marks = Lettering(dial.unit, 0.0065f).Move(0, -radius * 0.55f, 0).Paint(DialMarks.Shaded(0.7f));
    for (int tick = 0; tick <= ticks; ++tick) {
        // Runs from plus half the sweep to minus half, which the driver sees as clockwise from the
        // lower left. The speedometer has 6 labels and so 20 ticks: tick 0 is at 120 degrees, tick
        // 10 straight up and tick 20 at -120.
        const Quat turn = Euler(0, 0, dial.sweep * (0.5f - float(tick) / ticks));
        const bool labelled = tick % TicksPerLabel == 0;
        // The last three ticks of the rev counter. It has 16 ticks of 500 each, so 7000, 7500 and
        // 8000 are marked.
        const bool warns = dial.reading == Needle::Reading::Revs && tick >= ticks - 2;
        const float length = radius * (labelled ? 0.17f : 0.1f);
        marks += Card({labelled ? 0.003f : 0.0018f, length})
                     .Move(0, radius * 0.95f - length / 2, 0)
                     .Turn(turn)
                     .Paint(warns ? DialWarning : DialMarks);
        if (labelled)
            marks += Lettering(dial.labels[tick / TicksPerLabel], 0.0085f)
                         .Move(turn * Axis::Up * radius * 0.56f)
                         .Paint(DialMarks);
    }
    return face.Add(marks, {0, 0, -0.0055f}).Move({dial.center, 0});
}

// The same outline shapes the solid block and the lip swept around it, so they cannot drift apart.
// The tall part holds the two large dials, and the lower part, toward the middle of the car, the
// two small ones. Its front is at z = 0, where the dials sit.
Shape Binnacle() {
    const Contour brow = Rounded(Contour{{-0.17f, -0.075f},
                                         {0.16f, -0.075f},
                                         {0.19f, -0.05f},
                                         {0.4f, -0.05f},
                                         {0.4f, 0.062f},
                                         {0.15f, 0.082f},
                                         {-0.17f, 0.082f}},
                                 0.04f);
    Shape binnacle = Extrude(brow, 0.14f).Move(0, 0, 0.07f).Paint(Padding);
    binnacle +=
        Sweep(Rectangle({0.014f, 0.05f}, 0.006f, 1), AtDepth(brow, -0.005f), Ends::Joined, Axis::Back).Paint(Padding);
    for (const Dial& dial : Dials)
        binnacle += DialFace(dial);
    return binnacle;
}

/// Facing -z.
Shape Radio() {
    Shape radio = Box({0.19f, 0.055f, 0.02f}, 0.005f).Paint(Palette::Chrome);
    radio += Card({0.1f, 0.018f}).Move(0, 0.01f, -0.012f).Paint(Coat(0x7fa86a, Finish::Glow));
    radio += Box({0.016f, 0.012f, 0.012f}).Move(-0.04f, -0.013f, -0.012f).Row(5, {0.02f, 0, 0}).Paint(Palette::Black);
    return radio += Rod({0.073f, 0, 0}, {0.073f, 0, -0.028f}, 0.012f).MirrorCopyX().Paint(Palette::Black);
}

/// Facing -z.
Shape AirVent() {
    Shape vent = Box({0.11f, 0.06f, 0.012f}, 0.004f).Paint(Palette::Underseal);
    return vent += Box({0.1f, 0.004f, 0.01f}).Move(0, -0.018f, -0.006f).Row(4, {0, 0.012f, 0}).Paint(Palette::Steel);
}

/// A pleated pad between two bolsters, lying flat and centred.
Shape Upholstery(Vec3 size, int pleats) {
    constexpr float Bolster = 0.09f;
    // The pleats share what the two bolsters leave, so the width must exceed 0.18. For a front
    // seat of 0.5 with 5 pleats the pitch is 0.064, and their centres run from -0.128 to 0.128.
    const float pitch = (size.x - 2 * Bolster) / pleats;
    Shape pad = Box(size - Vec3(0.02f, 0.03f, 0.01f), 0.03f).Move(0, -0.015f, 0).Paint(Palette::Vinyl.Shaded(0.7f));
    pad += Box({pitch, size.y / 2, size.z}, 0.018f)
               .Move(Bolster + (pitch - size.x) / 2, size.y / 4 - 0.005f, 0)
               .Row(pleats, {pitch, 0, 0})
               .Paint(Palette::Vinyl);
    return pad += RoundedBox({Bolster, size.y + 0.015f, size.z + 0.01f}, 0.04f)
                      .Move((size.x - Bolster) / 2, 0.008f, 0)
                      .MirrorCopyX()
                      .Paint(Palette::Vinyl.Shaded(0.82f));
}

/// With its origin on the middle of the cushion.
Shape Bench(float width, float backHeight, int pleats) {
    // The turn raises the front edge a little. The cushion is 0.13 thick and lowered by half of
    // that, which brings its top to about y = 0.
    Shape bench = Upholstery({width, 0.13f, 0.5f}, pleats).Turn(-5, 0, 0).Move(0, -0.065f, 0);
    // The back starts as a flat pad like the cushion. It is first pushed back by half its length,
    // so that the turn pivots on its lower edge and not on its middle. Turning by 74 degrees
    // leaves it leaning 16 back from upright, with the pleated side to the front.
    return bench += Upholstery({width, 0.11f, backHeight}, pleats)
                        .Move(0, 0, -backHeight / 2)
                        .Turn(74, 0, 0)
                        .Move(0, -0.06f, -0.25f);
}

}  // namespace

Vec3 Cabin::Datum() const {
    return {0.45f - _style.halfWidth, _style.belt, _style.Cowl()};
}

Vec3 Cabin::DriverSeat() const {
    return Datum() + Vec3(0, -0.41f, -0.76f);
}

// For the default style this gives (-0.36, 1.2, -0.18), which is 0.68 above the driver's cushion.
Vec3 Cabin::DriverEye() const {
    return Datum() + Vec3(0, 0.27f, -0.9f);
}

// The tilt takes the top of the wheel away from the driver. Controls() places the column with this
// same pose, so wheel and column stay in line.
Pose Cabin::SteeringWheelPose() const {
    return {Datum() + Vec3(0, -0.045f, -0.43f), Euler(22, 0, 0)};
}

Pose Cabin::BinnaclePose() const {
    return {Datum() + Vec3(0, 0.015f, -0.225f), Euler(14, 0, 0)};
}

Shape Cabin::FrontSeat() const {
    Shape seat = Bench(0.5f, 0.52f, 5);
    seat += RoundedBox({0.25f, 0.13f, 0.085f}, 0.04f).Turn(-10, 0, 0).Move(0, 0.54f, -0.415f).Paint(Palette::Vinyl);
    seat += Rod({0.06f, 0.4f, -0.385f}, {0.06f, 0.5f, -0.41f}, 0.006f, 5).MirrorCopyX().Paint(Palette::Chrome);
    seat += Box({0.03f, 0.1f, 0.48f}).Move(0.18f, -0.17f, -0.02f).MirrorCopyX().Paint(Palette::Black);
    // Move puts the seat in the driver's place and MirrorX then replaces it by its reflection, so
    // the result is the passenger's seat, at x = 0.36 by default. The driver's is its mirror
    // image.
    return seat.Move(DriverSeat()).MirrorX();
}

Shape Cabin::RearSeat() const {
    // Leaves 0.18 free on each side, so the default car gets a bench 1.26 wide. It is centred in
    // the car and takes only its height and depth from the driver's seat.
    const float width = 2 * (_style.halfWidth - 0.18f);
    Shape seat = Bench(width, 0.47f, 12);
    seat += Box({width - 0.08f, 0.12f, 0.44f}).Move(0, -0.17f, -0.01f).Paint(Palette::Carpet);
    return seat.Move(0, DriverSeat().y + 0.01f, DriverSeat().z - 0.8f);
}

// Modelled around the hub with the rim in the plane z = 0, so that a turn about z steers it.
Shape Cabin::SteeringWheel() {
    constexpr float Radius = 0.185f;
    Shape wheel = Torus(Radius, 0.0135f, 32, 8).Turn(90, 0, 0).Paint(Coat(0x6b3d1f, Finish::Gloss));
    // Angles count from straight up: one spoke points down and two go sideways, slightly below
    // level. The upper half stays open for a view of the dials.
    for (float angle : {100.f, 180.f, 260.f}) {
        Shape spoke = Extrude({{-0.024f, 0.02f}, {0.024f, 0.02f}, {0.013f, Radius}, {-0.013f, Radius}}, 0.006f)
                          .Paint(Palette::Aluminium);
        spoke += Cylinder(0.0075f, 0.009f, 8)
                     .Turn(90, 0, 0)
                     .Move(0, 0.08f, 0)
                     .Row(3, {0, 0.03f, 0})
                     .Paint(Palette::Underseal);
        // The spokes are dished. Each starts 0.029 behind the rim's plane and leans 9 degrees
        // toward the driver, which over the radius of 0.185 makes up just those 0.029, so it ends
        // in the rim. The lean must come before the turn to its angle, or all three would lean the
        // same way in space.
        wheel += spoke.Turn(-9, 0, 0).Move(0, 0, 0.029f).Turn(0, 0, angle);
    }
    wheel += Cylinder(0.043f, 0.05f, 16, 0.012f).Turn(90, 0, 0).Move(0, 0, 0.025f).Paint(Palette::Black);
    wheel += Cylinder(0.024f, 0.008f, 14, 0.003f).Turn(90, 0, 0).Paint(Palette::Chrome);
    return wheel += Card({0.02f, 0.02f}).Turn(0, 0, 45).Move(0, 0, -0.0055f).Paint(Palette::Red);
}

// Gives one needle for each entry of Dials, in the same order and already in car space.
std::vector<Needle> Cabin::Needles() const {
    const Pose binnacle = BinnaclePose();
    std::vector<Needle> needles;
    for (const Dial& dial : Dials) {
        const float length = dial.radius * 0.86f;
        Shape pointer = Quad({-0.0028f, -0.01f, 0}, {-0.001f, length, 0}, {0.001f, length, 0}, {0.0028f, -0.01f, 0})
                            .Paint(NeedlePaint);
        pointer += Cylinder(dial.radius * 0.12f, 0.004f, 8).Turn(90, 0, 0).Paint(NeedlePaint.Shaded(0.25f));
        // The dial's centre lies on the binnacle, so it is rotated with it before the position is
        // added. The extra turn by half the sweep is the angle that DialFace gives tick 0, so an
        // untouched needle points at zero.
        const Pose pose{binnacle.position + binnacle.rotation * Vec3(dial.center, -0.009f),
                        binnacle.rotation * Euler(0, 0, dial.sweep / 2)};
        needles.push_back({dial.reading, pose, dial.sweep, dial.fullScale, pointer});
    }
    return needles;
}

Shape Cabin::Dashboard() const {
    // The walls are WallDepth thick on each side, and the last 0.004 keeps the ends 2 mm clear of
    // them.
    const float width = 2 * (_style.halfWidth - Coachwork::WallDepth) - 0.004f;
    const Contour side{{0.1f, -0.01f},   {-0.17f, -0.002f}, {-0.215f, -0.002f}, {-0.22f, -0.035f}, {-0.19f, -0.045f},
                       {-0.19f, -0.15f}, {-0.2f, -0.19f},   {-0.1f, -0.24f},    {0.1f, -0.24f}};
    Shape dashboard = ExtrudeAcross(Rounded(side, 0.015f, 2), width).Paint(Padding);

    // The panel is 0.095 high and fills the flat stretch of the profile, from -0.045 to -0.15
    // below the belt. The fittings that follow are placed relative to its centre.
    Shape face = Box({width - 0.02f, 0.095f, 0.012f}, 0.004f).Paint(Palette::Veneer);
    face += Box({width - 0.02f, 0.006f, 0.016f}).Move(0, -0.05f, 0).Paint(Palette::Chrome);
    face += AirVent().Move(width / 2 - 0.075f, 0, -0.006f).MirrorCopyX();
    face += Radio().Move(0.02f, 0, -0.008f);
    face += Box({0.32f, 0.075f, 0.012f}, 0.004f).Move(0.35f, 0, -0.004f).Paint(Palette::Veneer.Shaded(1.2f));
    face += Rod({0.35f, 0.018f, 0}, {0.35f, 0.018f, -0.018f}, 0.008f).Paint(Palette::Chrome);
    face += Rod({-0.05f, -0.078f, 0}, {-0.05f, -0.078f, -0.026f}, 0.01f).Row(4, {0.045f, 0, 0}).Paint(Palette::Steel);
    // This moves panel and body together into car space. The padded edge and the binnacle come
    // after it because their places already are in car space, and they would be shifted twice
    // otherwise.
    dashboard.Add(face, {0, -0.095f, -0.192f}).Move(0, _style.belt, _style.Cowl());
    Path brow;
    // Sampling the deck at ten points lets the padding follow its curve across the car, instead of
    // running straight through it.
    for (float across : Spaced(-0.97f, 0.97f, 10))
        brow.push_back(Coachwork(_style).OnDeck(across, _style.Cowl() - 0.2f) + Axis::Down * 0.022f);
    dashboard += Tube(brow, 0.026f, 8).Paint(Padding);
    return dashboard += Binnacle().Place(BinnaclePose());
}

Shape Cabin::Controls() const {
    // The column is laid out in the steering wheel's space, where +z leads away from the driver.
    // It starts 0.05 behind the rim's plane, as the wheel is a separate piece.
    Shape column = Rod({0, 0, 0.05f}, {0, 0, 0.34f}, 0.03f, 10, 0.008f).Paint(Palette::Black);
    column += Rod({0, 0, 0.09f}, {0.14f, 0.02f, 0.07f}, 0.005f, 5).MirrorCopyX().Paint(Palette::Chrome);
    column += Rod({0.12f, 0.017f, 0.073f}, {0.16f, 0.023f, 0.067f}, 0.009f, 6).MirrorCopyX().Paint(Palette::Black);

    Shape pedal = Box({0.06f, 0.07f, 0.015f}, 0.005f).Turn(35, 0, 0).Paint(Palette::Rubber);
    pedal += Rod({}, {0, 0.28f, 0.06f}, 0.007f, 4).Paint(Palette::Iron);
    // Pad and arm are repeated together. The row starts 0.11 left of the driver's middle, so the
    // second pedal is straight ahead of him.
    Shape controls = pedal.Row(3, {0.11f, 0, 0}).Move(Datum() + Vec3(-0.11f, -0.5f, -0.06f));

    // The origin for the tunnel, gear lever, handbrake, mats and side trim, which are all added to
    // one shape and placed by a single step.
    const Vec3 floor(0, _style.belt - 0.63f, _style.Cowl());
    Shape tunnel = Box({0.2f, 0.22f, 1.3f}, 0.06f).Move(0, 0.01f, -0.53f).Paint(Palette::Carpet);
    tunnel += Cone(0.055f, 0.014f, 0.07f, 8).Move(0, 0.115f, -0.4f).Paint(Palette::Rubber);
    tunnel += Rod({0, 0.15f, -0.4f}, {0, 0.36f, -0.47f}, 0.007f, 6).Paint(Palette::Chrome);
    tunnel += Sphere(0.024f, 10).Move(0, 0.37f, -0.473f).Paint(Palette::Black);
    tunnel += Rod({0, 0.11f, -0.9f}, {0, 0.2f, -0.66f}, 0.015f, 6, 0.004f).Paint(Palette::Black);
    tunnel += Box({0.4f, 0.012f, 0.42f}, 0.005f).Move(0.37f, 0.004f, -0.2f).MirrorCopyX().Paint(Palette::Rubber);
    const float wall = _style.halfWidth - Coachwork::WallDepth;
    tunnel +=
        BoxBetween({wall - 0.012f, 0, 0.005f}, {wall - 0.002f, 0.45f, 0.12f}).MirrorCopyX().Paint(Palette::Carpet);
    return controls.Add(tunnel, floor).Add(column.Place(SteeringWheelPose()));
}

Shape Cabin::Overhead() const {
    // The middle of the windscreen's upper edge, from the same Glasshouse that shapes the glass,
    // so mirror and visors follow any change of the roof.
    const Vec3 header = Glasshouse(_style).OnScreen(_style.pillars.front(), 0, 1);
    Shape overhead = Box({0.19f, 0.055f, 0.02f}, 0.009f).Paint(Palette::Black);
    overhead += MirrorGlass({0.172f, 0.038f}).Move(0, 0, -0.012f);
    // Turns housing and glass toward the driver on the left. The stem and the visors are added
    // afterwards, so they stay square to the car.
    overhead.Turn(0, 14, 0).Move(0, -0.07f, 0.01f);
    overhead += Rod({0, -0.06f, 0.015f}, {0, 0, -0.03f}, 0.006f, 5).Paint(Palette::Black);
    overhead += Box({0.32f, 0.014f, 0.12f}, 0.006f)
                    .Move(0.3f, -0.004f, -0.13f)
                    .MirrorCopyX()
                    .Paint(Palette::Headlining.Shaded(0.85f));
    return overhead.Move(header);
}

Shape Cabin::Fixed() const {
    return Dashboard().Add(Controls()).Add(Overhead()).Add(Coachwork(_style).Shelves());
}

}  // namespace Tavrin::Models
