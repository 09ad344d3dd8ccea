/*
 * Models the parts fixed to the outside of a body, and works out the points that describe the car
 * to other code. The centre methods read the body's surface through `_coachwork`. Most builders
 * shape a part around its own origin and move it to its centre last. `Layout` starts from the same
 * centres, so its lamp points follow the modelled lamps when a style changes. The style's `cheap`
 * flag selects simpler geometry throughout.
 */
#include "content/models/car/Fittings.h"

#include "content/models/Lettering.h"
#include "content/models/car/Cabin.h"
#include "content/models/car/Glasshouse.h"
#include "engine/geometry/Shapes.h"

using namespace engine;
using namespace engine::Shapes;

namespace Tavrin::Models {
namespace {

constexpr Surface HeadlampLens = Coat(0xbcc8cc, Finish::Headlamp);
constexpr Surface AmberLens = Coat(0xe88a1c, Finish::RightIndicator);
constexpr Surface BrakeLens = Coat(0xb81c18, Finish::BrakeLamp);
constexpr Surface TailLens = Coat(0x8f1414, Finish::TailLamp);
constexpr Surface ReverseLens = Coat(0xdcdcd6, Finish::ReverseLamp);

// `TailLight` spaces its lenses by this width and `Layout` spaces the rear lamp points by it, so
// both move together.
constexpr float TailLensWidth = 0.095f;
// Half the distance between twin lamps: centres 0.176 apart leave 0.012 between two rims of radius
// 0.082.
constexpr float TwinLampOffset = 0.088f;
constexpr float GrilleHeight = 0.21f;

}  // namespace

float Fittings::BumperHeight() const {
    return _style.sill + 0.19f;
}

// The lower of two limits wins: 0.135 under the deck's edge, or 0.36 above the bumper. A low nose
// thus pulls the lamps down, and a high one doesn't carry them up with it.
Vec3 Fittings::HeadlampCenter() const {
    const float highest = _coachwork.OnDeck(1, _style.nose).y - 0.135f;
    return {_coachwork.OnFlank(_style.nose, highest).x - 0.22f, Min(highest, BumperHeight() + 0.36f), _style.nose};
}

Vec3 Fittings::IndicatorCenter() const {
    return {HeadlampCenter().x + 0.06f, BumperHeight() + 0.085f, _style.nose};
}

Vec3 Fittings::TailLightCenter() const {
    const float y = Min(_coachwork.OnDeck(1, _style.tail).y - 0.15f, BumperHeight() + 0.4f);
    return {_coachwork.OnFlank(_style.tail, y).x - 0.235f, y, _style.tail};
}

// Origin of everything in `Exhaust`, which is modelled forward from here. Negative x is the car's
// left.
Vec3 Fittings::ExhaustMouth() const {
    return {-0.42f, _style.sill + 0.03f, _style.tail - 0.19f};
}

/// Facing +z.
Shape Fittings::RoundLamp(float radius) const {
    const int sides = _style.cheap ? 10 : 18;
    const float glass = radius * 0.85f;
    // Profile pairs give the distance from the y axis and the height along it. The last Turn
    // swings that axis to +z.
    Shape lamp = Lathe({{radius, 0}, {radius, 0.04f}, {glass, 0.046f}}, sides, 90).Paint(Palette::Chrome);
    if (_style.cheap)
        return lamp.Add(Lathe({{glass, 0.044f}, {0, 0.058f}}, sides).Paint(HeadlampLens)).Turn(90, 0, 0);

    // Darker rings stand for the reflector seen through the glass.
    lamp +=
        Lathe({{glass, 0.04f}, {glass * 0.8f, 0.051f}, {glass * 0.5f, 0.058f}, {glass * 0.25f, 0.061f}, {0, 0.062f}},
              sides)
            .Paint(HeadlampLens)
            .Recolor([&](const Shape::Vertex& vertex) {
                // `out` is 0 at the centre and 1 at the edge of the glass. The profile's rings at
                // 1 and 0.25 get 0.55 and 0.7, the rest 1.05, so moving a ring in the profile can
                // lose its shade. This has to run before the Turn, while distance from the y axis
                // still means distance from the lamp's middle.
                const float out = Length(Flat(vertex.position)) / glass;
                return vertex.color.Shaded(out > 0.9f ? 0.55f : Abs(out - 0.25f) < 0.1f ? 0.7f : 1.05f);
            });
    // Closes the lamp from behind. With the two profiles above, it forms one outline running from
    // the back's centre out to the rim and in to the front's centre.
    lamp += Lathe({{0, -0.05f}, {0.02f, -0.05f}, {glass * 0.7f, -0.03f}, {glass, 0}, {radius, 0}}, 10)
                .Paint(Palette::Steel);
    return lamp.Turn(90, 0, 0);
}

/// Ribbed, and facing +z.
Shape Fittings::Lens(Vec2 size, Surface surface) const {
    if (_style.cheap)
        return Box({size, 0.03f}).Paint(surface);
    // A tail lens 0.11 high gets four ribs of 0.0275, an indicator 0.04 high two of 0.02.
    const int ribs = size.y > 0.06f ? 4 : 2;
    const float pitch = size.y / ribs;
    // Points are depth, then height. The outline goes down the back and stops at the front's lower
    // corner, from where the ribs climb.
    Contour side{{-0.015f, size.y / 2}, {-0.015f, -size.y / 2}, {0.011f, -size.y / 2}};
    // Each rib adds its crest and then the valley above it. The last valley lands on size.y / 2,
    // level with the first point, so the outline closes with a flat top.
    for (int rib = 0; rib < ribs; ++rib)
        side.insert(side.end(),
                    {{0.016f, (rib + 0.5f) * pitch - size.y / 2}, {0.011f, (rib + 1) * pitch - size.y / 2}});
    return ExtrudeAcross(side, size.x).Faceted().Paint(surface);
}

Shape Fittings::Headlight() const {
    Shape light;
    switch (_style.headlamps) {
    case HeadlampStyle::TwinRound:
        // Row adds its copy one full step to the right, so starting at minus half a step centres
        // the pair.
        light = RoundLamp(0.082f).Move(-TwinLampOffset, 0, 0).Row(2, {2 * TwinLampOffset, 0, 0});
        light += Box({0.34f, 0.17f, 0.03f}, Bevel(0.012f)).Move(0, 0, 0.008f).Paint(Palette::Black);
        break;
    case HeadlampStyle::Round:
        light = RoundLamp(0.093f).Move(0.06f, 0, 0);
        break;
    case HeadlampStyle::Oblong:
        light = Box({0.33f, 0.15f, 0.07f}, Bevel(0.014f)).Paint(Palette::Chrome);
        light += Lens({0.295f, 0.118f}, HeadlampLens).Move(0, 0, 0.03f);
        break;
    }
    return light.Move(HeadlampCenter());
}

Shape Fittings::TailLight() const {
    Shape light = Box({4 * TailLensWidth + 0.03f, 0.14f, 0.04f}, Bevel(0.012f)).Paint(_style.Trim());
    // Centres run from -0.1425 to 0.1425. On the right side this puts the reversing lens innermost
    // and the amber one outermost, an order that `Layout` repeats.
    float x = -1.5f * TailLensWidth;
    for (Surface lens : {ReverseLens, TailLens, BrakeLens, AmberLens}) {
        light += Lens({TailLensWidth - 0.006f, 0.11f}, lens).Move(x, 0, 0.018f);
        x += TailLensWidth;
    }
    // Mirroring in z makes the unit face backward and leaves x alone. Half a turn about y would
    // bring the amber lens to the inside.
    return light.MirrorZ().Move(TailLightCenter() + Axis::Back * 0.006f);
}

/// Facing -z.
Shape Fittings::Plate() const {
    Shape plate = Box({0.44f, 0.115f, 0.012f}, Bevel(0.004f)).Paint(Palette::Black);
    plate += Card({0.42f, 0.097f}).Move(0, 0, -0.008f).Paint(Palette::Paper);
    // Bold enough that each stroke still covers a pixel of the smallest picture, seen from the following camera.
    return plate += Lettering(_style.plate, 0.058f, 0.24f).Move(0, 0, -0.011f).Paint(Palette::Underseal);
}

/// Built for the nose, with z = 0 at the panel.
Shape Fittings::Bumper(float end) const {
    // Length of flank between the end of the body and the wheel arch, less 0.06 of clearance. With
    // the end at 2, the axle at 1.25 and an arch of 0.35 it is 0.34, and the wrap is then capped
    // at 0.26. Abs lets nose and tail share the sum.
    const float reach = Abs(end) - _style.axle - _style.ArchRadius() - 0.06f;
    const float wrap = Min(reach, 0.26f);
    // The arms end `wrap` in from the end of the body, so the flank is measured there; Sign makes
    // the step go toward the middle of the car from either end.
    const float side = _coachwork.OnFlank(end - Sign(end) * wrap, BumperHeight()).x;
    const Path line =
        Rounded(Path{{-side, 0, -wrap}, {-side, 0, 0.035f}, {0, 0, 0.065f}, {side, 0, 0.035f}, {side, 0, -wrap}}, 0.13f,
                _style.cheap ? 1 : 4);
    Shape bumper = Sweep(Rectangle({0.06f, 0.085f}, Bevel(0.022f), 2), line).Paint(_style.Trim());
    if (_style.cheap)
        return bumper.Move(0, BumperHeight(), 0);

    // Deeper than the bumper's section, 0.074 against 0.06, so the rubber stands out of its face.
    bumper += Sweep(Rectangle({0.074f, 0.024f}), line).Scale({1, 1, 0.99f}).Paint(Palette::Rubber);
    Shape overrider = Box({0.05f, 0.15f, 0.07f}, 0.018f).Move(0.36f, 0.005f, 0.07f).Paint(_style.Trim());
    overrider += Box({0.03f, 0.12f, 0.03f}, 0.01f).Move(0.36f, 0.005f, 0.103f).Paint(Palette::Rubber);
    overrider += Box({0.04f, 0.04f, 0.08f}).Move(0.36f, 0, 0).Paint(Palette::Black);
    return bumper.Add(overrider.MirrorCopyX()).Move(0, BumperHeight(), 0);
}

// `Plate` faces backward, hence the half turn. At 0.103 its back sits just ahead of the bumper's
// face, which reaches 0.065 + 0.03 = 0.095 in the middle.
Shape Fittings::FrontBumper() const {
    return Bumper(_style.nose)
        .Add(Plate().Turn(0, 180, 0), {0, BumperHeight() - 0.02f, 0.103f})
        .Move(0, 0, _style.nose);
}

// The tail has its own flank width and arch distance, so the shape is built from them and then
// mirrored.
Shape Fittings::RearBumper() const {
    return Bumper(_style.tail).MirrorZ().Move(0, 0, _style.tail);
}

Shape Fittings::Exhaust() const {
    constexpr Surface HotSteel = Coat(0x8d8781, Finish::Metal);
    if (_style.cheap)
        return Rod({}, {0, 0, 0.3f}, 0.028f, 6).Paint(Palette::Steel).Move(ExhaustMouth());
    Shape exhaust = Cylinder(0.06f, 0.38f, 14, 0.015f).Paint(HotSteel);
    exhaust += Cylinder(0.064f, 0.012f, 14).Move(0, -0.15f, 0).Row(2, {0, 0.3f, 0}).Paint(Palette::Iron);
    // The order matters: the turn lays the silencer along the car, the scale then makes it an oval
    // 1.6 times as wide as it is high, and the move comes last so that its offset isn't scaled. It
    // ends up between z 0.26 and 0.64, and both pipes start 0.02 inside it.
    exhaust.Turn(90, 0, 0).Scale({1.6f, 1, 1}).Move(0.04f, -0.02f, 0.45f);
    exhaust +=
        Tube(Spline({{0.04f, -0.02f, 0.62f}, {0.04f, -0.02f, 0.7f}, {0.14f, -0.03f, 0.8f}, {0.16f, -0.03f, 0.92f}}, 3),
             0.024f)
            .Paint(Palette::Rust);
    exhaust += Tube(Spline({{0, -0.02f, 0.28f}, {0, -0.015f, 0.2f}, {0, 0, 0.1f}}, 2), 0.024f).Paint(HotSteel);
    exhaust += Lathe({{0.024f, -0.13f}, {0.032f, -0.11f}, {0.032f, 0}, {0.027f, 0}}, 12)
                   .Turn(-90, 0, 0)
                   .Paint(Palette::Chrome);
    // A dark cup 0.04 deep, so that the pipe looks hollow.
    exhaust +=
        Lathe({{0.027f, 0}, {0.025f, -0.04f}, {0, -0.04f}}, 12).Turn(-90, 0, 0).Paint(Palette::Underseal.Shaded(0.4f));
    exhaust += Box({0.02f, 0.05f, 0.008f}).Move(0.04f, 0.055f, 0.3f).Row(2, {0, 0, 0.3f}).Paint(Palette::Iron);
    return exhaust.Move(ExhaustMouth());
}

Shape Fittings::Grille() const {
    const Vec3 lamp = HeadlampCenter();
    const Vec2 size(2 * (lamp.x + 0.19f), GrilleHeight);
    const Contour surround = Rectangle(size, 0.05f, _style.cheap ? 1 : 3);
    Shape grille = Polygon(AtDepth(surround, 0.004f)).Facing(Axis::Forward).Paint(Palette::Underseal.Shaded(0.6f));
    grille += Tube(AtDepth(surround, 0.008f), 0.011f, _style.cheap ? 3 : 6, Ends::Joined).Paint(_style.Trim());

    // Bars stop just short of the lamps. A single round lamp sits 0.06 outward with a radius of
    // 0.093, so its inner edge is 0.033 inside the centre and 0.04 clears it. The twin unit
    // reaches 0.17 inward and the oblong one 0.165, which 0.175 clears.
    const float barWidth = 2 * (lamp.x - (_style.headlamps == HeadlampStyle::Round ? 0.04f : 0.175f));
    const Surface bars = _style.chromeTrim ? Palette::Chrome : Palette::Iron;
    const Shape bar = _style.cheap ? Card({barWidth, 0.01f}).Flip() : Box({barWidth, 0.011f, 0.008f}, 0.003f);
    grille += Shape(bar).Move(0, -0.07f, 0.01f).Row(5, {0, 0.035f, 0}).Paint(bars);
    if (!_style.cheap) {
        grille += Box({0.008f, size.y - 0.02f, 0.006f})
                      .Move(-barWidth / 2, 0, 0.007f)
                      .Row(7, {barWidth / 6, 0, 0})
                      .Paint(bars.Shaded(0.7f));
        grille += Extrude({{0, -0.05f}, {0.036f, 0}, {0, 0.05f}, {-0.036f, 0}}, 0.02f, 0.004f)
                      .Move(0, 0, 0.016f)
                      .Paint(Palette::Chrome);
        grille += Extrude({{0, -0.033f}, {0.023f, 0}, {0, 0.033f}, {-0.023f, 0}}, 0.01f)
                      .Move(0, 0, 0.024f)
                      .Paint(Palette::Red);
    }
    return grille.Move(0, lamp.y, _style.nose);
}

/// The hole and the wire that a missing tail light leaves.
Shape Fittings::Sockets() const {
    // Smaller than the tail light's 0.41 by 0.14 housing, which hides it as long as the light is
    // in place.
    Shape socket = Extrude(Rectangle({0.34f, 0.09f}, 0.03f), 0.004f).Paint(Palette::Underseal);
    socket += Tube(Spline({{-0.1f, 0, 0}, {-0.03f, 0.02f, -0.008f}, {0.05f, -0.02f, -0.008f}}, 3), 0.004f, 4)
                  .Paint(Palette::Yellow);
    return socket.Move(TailLightCenter());
}

Shape Fittings::Mirror() const {
    const Vec3 foot = _coachwork.OnFlank(_style.Cowl() + 0.035f, _style.belt - 0.015f);
    const Vec3 head(0.1f, 0.1f, -0.03f);
    // A dark housing: a bright one reads as a grey block from the driver's seat.
    Shape mirror = Box({0.13f, 0.085f, 0.03f}, Bevel(0.013f)).Paint(Palette::Black);
    mirror += MirrorGlass({0.104f, 0.06f}).Move(0, 0, -0.017f);
    mirror.Turn(0, 12, 0).Move(head);
    return mirror.Add(Rod({-0.01f, -0.01f, 0}, head + Vec3(-0.02f, -0.02f, 0.01f), 0.009f, 5).Paint(_style.Trim()))
        .Move(foot);
}

Shape Fittings::Wipers() const {
    const Glasshouse glasshouse(_style);
    // Takes the screen's own coordinates and lifts the point up and forward, so that the rods lie
    // on the glass instead of in it.
    const auto onGlass = [&](float across, float height) {
        return glasshouse.OnScreen(_style.pillars.front(), across, height) + Vec3(0, 0.01f, 0.014f);
    };
    Shape wipers;
    for (float pivot : {-0.55f, 0.08f}) {
        const Vec3 foot = _coachwork.OnDeck(pivot, _style.Cowl() + 0.1f);
        wipers += Cylinder(0.012f, 0.03f, 6).Move(foot).Paint(_style.Trim());
        wipers += Rod(foot + Axis::Up * 0.012f, onGlass(pivot + 0.35f, 0.13f), 0.004f, 4).Paint(_style.Trim());
        wipers += Rod(onGlass(pivot + 0.12f, 0.1f), onGlass(pivot + 0.56f, 0.15f), 0.006f, 4).Paint(Palette::Rubber);
    }
    return wipers;
}

Shape Fittings::Fixed() const {
    Shape pair = Box({0.19f, 0.058f, 0.024f}, Bevel(0.008f)).Paint(_style.Trim());
    // The Move applies to what `pair` holds so far. Mirrors, sockets and flaps come already in car
    // space and must be added after it.
    pair.Add(Lens({0.17f, 0.04f}, AmberLens), {0, 0, 0.006f}).Move(IndicatorCenter());
    pair += Mirror();
    Shape fixed = Grille();
    if (!_style.cheap) {
        pair += Sockets();
        for (float axle : {-_style.axle, _style.axle}) {
            const Vec3 flap(_style.HalfTrack() - 0.03f, _style.sill + 0.03f, axle - _style.ArchRadius() - 0.012f);
            pair += Box({0.2f, 0.2f, 0.012f}).Move(flap).Paint(Palette::Rubber);
        }
        fixed += Wipers();
        // Added to `fixed` and not to `pair`, so the filler cap appears on the right side alone.
        const Vec3 filler = _coachwork.OnFlank(-_style.axle - _style.ArchRadius() - 0.14f, _style.belt - 0.24f);
        fixed += Cylinder(0.036f, 0.024f, 12, 0.006f).Turn(0, 0, 90).Move(filler).Paint(_style.Trim());
    }
    return fixed += OnBothSides(pair);
}

Shape Fittings::RearPlate() const {
    return Plate().Move(0, TailLightCenter().y - 0.02f, _style.tail - 0.005f);
}

CarLayout Fittings::Layout() const {
    const BodyStyle& style = _style;
    const float track = style.HalfTrack(), radius = style.wheelRadius, width = style.halfWidth;
    const Pillar front = style.pillars.front(), rear = style.pillars.back();
    const Cabin cabin(style);
    // The lens crests end up 0.04 behind the centre: 0.018 + 0.016 from the build and 0.006 from
    // the final move.
    const Vec3 tailLight = TailLightCenter() + Axis::Back * 0.04f;
    const Vec3 lens = Axis::Right * TailLensWidth;
    const Vec3 roof(0, style.roof, (front.atRoof + rear.atRoof) / 2);
    const float cabinWidth = width - 0.1f - style.tumblehome / 2;
    // The hull is two boxes that meet at the belt. The upper one is narrowed by half the
    // tumblehome and ends halfway along each pillar's slope, an average of the sloping cabin.
    // Wheels go front left, front right, rear left, rear right. Lamp points are those of the right
    // side.
    return {
        .bounds = {{-width, 0, style.tail - 0.12f}, {width, style.roof, style.nose + 0.12f}},
        .centerOfMass = {0, style.sill + 0.2f, 0.05f},
        .hull = {{{-width, style.sill + 0.05f, style.tail - 0.08f}, {width, style.belt, style.nose + 0.08f}},
                 {{-cabinWidth, style.belt, (rear.atBelt + rear.atRoof) / 2},
                  {cabinWidth, style.roof, (front.atBelt + front.atRoof) / 2}}},
        .wheelRadius = radius,
        .wheelWidth = style.wheelWidth,
        .wheels = {{{-track, radius, style.axle},
                    {track, radius, style.axle},
                    {-track, radius, -style.axle},
                    {track, radius, -style.axle}}},
        .driverSeat = cabin.DriverSeat(),
        .driverEye = cabin.DriverEye(),
        .hoodCamera = {0, style.belt + 0.24f, style.Cowl() + 0.12f},
        .exhaust = ExhaustMouth(),
        .hitch = {0, 0.42f, style.tail - 0.22f},
        .spoiler = style.HasTrunk() ? _coachwork.OnDeck(0, style.tail + 0.2f)
                                    : Vec3(0, style.roof - 0.02f, rear.atRoof + 0.08f),
        .roof = roof,
        .headlamp = HeadlampCenter() + Axis::Forward * 0.07f,
        .frontIndicator = IndicatorCenter() + Axis::Forward * 0.03f,
        .tailLamp = tailLight - lens * 0.5f,
        .brakeLamp = tailLight + lens * 0.5f,
        .reverseLamp = tailLight - lens * 1.5f,
        .rearIndicator = tailLight + lens * 1.5f,
    };
}

}  // namespace Tavrin::Models
