/*
 * Builds the contents of the engine bay as separate shapes, plus one coarse engine to use in place
 * of the detail. Each public function returns its part in car space, so parts line up whether
 * shown alone or together. They meet because they share the constants below and PlugTip, not
 * because one function inspects another's result. The engine itself is laid out from the middle of
 * the deck, with +z towards the radiator and the intake side at -x, and is moved by DeckCenter at
 * the end.
 */
#include "content/models/car/EngineParts.h"

#include "content/models/Lettering.h"
#include "content/models/Palette.h"
#include "engine/geometry/Shapes.h"

using namespace engine;
using namespace engine::Shapes;

namespace Tavrin::Models::EngineParts {
namespace {

constexpr Vec3 DeckCenter{0, 0.65f, 1.26f};  ///< the top of the block, where the head sits
// In car space, like the radiator points and WaterOutlet below, so code that works from the deck
// must subtract DeckCenter first. Here that leaves (-0.25, 0.075, 0).
constexpr Vec3 CarburettorFoot{-0.25f, 0.725f, 1.26f};
constexpr float CarburettorHeight = 0.115f;
constexpr Vec3 RadiatorCenter{0, 0.6f, 1.78f};
// Radiator starts its stub here and RadiatorHose ends here; CylinderHead and the hose share
// WaterOutlet in the same way. Moving a point moves both parts.
constexpr Vec3 RadiatorInlet{-0.2f, 0.775f, 1.745f};
constexpr Vec3 WaterOutlet{0.04f, 0.705f, 1.545f};

constexpr float BoreSpacing = 0.112f;
constexpr Vec3 NextBore{0, 0, BoreSpacing};
// Centres the four bores on z = 0, at -0.168, -0.056, 0.056 and 0.168.
constexpr float FirstBore = -1.5f * BoreSpacing;

constexpr Surface BlockEnamel = Coat(0x3c679c, Finish::Satin);
constexpr Surface CoverEnamel = Coat(0xc23a2a, Finish::Gloss);
constexpr Surface Hole = Coat(0x101113);

Shape Bolt(float radius = 0.008f) {
    return Cylinder(radius, radius * 1.2f, 6).Paint(Palette::Steel);
}

/// A dark disc that reads as an opening, facing up.
Shape Opening(float radius, int sides = 12) {
    return Lathe({{radius, 0}, {0, 0}}, sides).Paint(Hole);
}

Shape Pulley(Vec3 at, float radius) {
    return Lathe({{0, -0.012f},
                  {radius + 0.006f, -0.012f},
                  {radius - 0.004f, 0},
                  {radius + 0.006f, 0.012f},
                  {radius * 0.5f, 0.006f},
                  {0, 0.016f}},
                 12)
        .Turn(90, 0, 0)
        .Move(at)
        .Paint(Palette::Steel);
}

/// The belt with its pulleys, the fan and the alternator, from the middle of the deck.
Shape FrontDrive() {
    constexpr float BeltZ = 0.285f;
    constexpr Vec3 Crank{0, -0.215f, BeltZ}, Pump{0, -0.08f, BeltZ}, Alternator{0.2f, -0.15f, BeltZ};
    Shape drive = Pulley(Crank, 0.055f).Add(Pulley(Pump, 0.045f)).Add(Pulley(Alternator, 0.03f));
    // Three arcs carry the belt round crank, alternator and pump. Each ends at the angle where the
    // next begins (295 equals -65), and together they turn 115 + 130 + 115 = 360 degrees, so the
    // straight runs join them almost without a kink. Each radius is 1 mm more than that of its
    // pulley, to seat the belt in the groove; change the two together.
    Contour belt = Arc(Vec2(Crank), 0.056f, 180, 295, 4);
    for (const Contour& arc : {Arc(Vec2(Alternator), 0.031f, -65, 65, 3), Arc(Vec2(Pump), 0.046f, 65, 180, 4)})
        belt.insert(belt.end(), arc.begin(), arc.end());
    drive += Tube(AtDepth(belt, BeltZ), 0.007f, 4, Ends::Joined).Paint(Palette::Rubber);

    drive += Rod(Alternator - Vec3(0, 0, 0.14f), Alternator - Vec3(0, 0, 0.015f), 0.058f, 12, 0.014f)
                 .Paint(Palette::Aluminium);
    drive += Rod(Alternator - Vec3(0, 0, 0.095f), Alternator - Vec3(0, 0, 0.06f), 0.06f, 12).Paint(Palette::Copper);
    drive += Box({0.1f, 0.025f, 0.05f}).Move(Alternator + Vec3(-0.07f, -0.02f, -0.07f)).Paint(Palette::Iron);

    Shape fan =
        Extrude(Rounded(Contour{{-0.014f, 0.02f}, {0.014f, 0.02f}, {0.04f, 0.14f}, {-0.04f, 0.14f}}, 0.02f, 1), 0.004f);
    // The pitch must come before the ring: this way each of the five blades is twisted by 25
    // degrees, whereas turning the finished ring would tilt the whole fan.
    fan.Turn(0, 25, 0).Ring(5, Axis::Forward).Paint(Palette::Yellow);
    fan += Rod({0, 0, -0.1f}, {0, 0, 0.015f}, 0.026f, 10, 0.005f).Paint(Palette::Steel);
    return drive.Add(fan, Pump + Vec3(0, 0, 0.055f));
}

Shape Manifolds() {
    const Vec3 foot = CarburettorFoot - DeckCenter;
    Shape manifolds = Box({0.09f, 0.04f, 0.11f}, 0.01f).Move(foot + Vec3(0, -0.02f, 0)).Paint(Palette::Aluminium);
    manifolds += Opening(0.025f).Move(foot + Vec3(0, 0.001f, 0));
    for (int bore = 0; bore < 4; ++bore) {
        const float z = FirstBore + bore * BoreSpacing;
        // Scaling z draws the pipes together. The outer intakes go from 0.168 off centre to 0.034,
        // inside the flange, which is 0.11 long. The exhausts gather around z = -0.08, where 0.025
        // plus the pipe radius of 0.017 stays within the collector's 0.045.
        const Path intake{{-0.09f, 0.055f, z}, {-0.17f, 0.055f, z}, foot + Vec3(0, -0.025f, z * 0.2f)};
        const Path exhaust{
            {-0.09f, 0.018f, z + 0.035f}, {-0.165f, 0.01f, z + 0.03f}, {-0.19f, -0.1f, -0.08f + z * 0.15f}};
        manifolds += Tube(Rounded(intake, 0.04f), 0.018f, 7).Paint(Palette::Aluminium);
        manifolds += Tube(Rounded(exhaust, 0.04f), 0.017f, 6).Paint(Palette::Rust);
    }
    return manifolds += Cylinder(0.045f, 0.04f, 8).Move(-0.19f, -0.11f, -0.08f).Paint(Palette::Rust.Shaded(0.8f));
}

/// The tip of the spark plug of one cylinder, from the middle of the deck.
Vec3 PlugTip(int bore) {
    // CylinderHead draws the plugs and Distributor the leads from this one point, so they stay
    // joined when it moves.
    return {0.15f, 0.075f, FirstBore + bore * BoreSpacing};
}

/// What both carburettors share: flange, float bowl, throttle linkage and fuel line.
Shape CarburettorBody(Surface metal) {
    Shape body = Box({0.1f, 0.012f, 0.125f}, 0.004f).Move(0, 0.006f, 0).Paint(metal);
    body += Bolt(0.006f).Move(0.038f, 0.014f, 0.051f).MirrorCopyX().MirrorCopyZ();
    body += Box({0.058f, 0.06f, 0.088f}, 0.012f).Move(0, 0.04f, 0).Paint(metal);
    body += Box({0.05f, 0.048f, 0.07f}, 0.01f).Move(-0.048f, 0.047f, 0).Paint(metal.Shaded(0.88f));
    body += Box({0.116f, 0.008f, 0.096f}, 0.003f).Move(-0.02f, 0.073f, 0).Paint(Palette::Aluminium);
    body += Bolt(0.004f).Move(-0.069f, 0.079f, 0.037f).MirrorCopyZ();
    body += Tube(Rounded(Path{{-0.07f, 0.055f, -0.015f}, {-0.098f, 0.055f, -0.015f}, {-0.098f, 0.02f, -0.05f}}, 0.015f),
                 0.005f, 6)
                .Paint(Palette::Copper);
    body += Rod({-0.07f, 0.04f, 0.018f}, {-0.09f, 0.04f, 0.018f}, 0.007f, 6).Paint(Palette::Brass);
    body += Rod({0, 0.03f, 0.04f}, {0, 0.03f, 0.058f}, 0.02f, 10).Paint(Palette::Iron);
    body += Beam({0, 0.03f, 0.06f}, {0.04f, 0.068f, 0.06f}, {0.004f, 0.012f}).Paint(Palette::Steel);
    body += Torus(0.005f, 0.0016f, 6, 3).Move(0.041f, 0.02f, 0.06f).Row(8, {0, 0.006f, 0}).Paint(Palette::Red);
    return body += Rod({0.005f, 0.045f, -0.04f}, {0.005f, 0.045f, -0.062f}, 0.021f, 10, 0.005f).Paint(Palette::Black);
}

/// Two throats that stand on the body, each with this outer profile.
Shape Throats(const Contour& profile, Surface metal) {
    // The profile must end on the inner edge of the lip, because the funnel inside starts from
    // that very point and so leaves no gap. Its height also tells DarkenBelow where the shade
    // begins.
    const Vec2 mouth = profile.back();
    Shape throat = Lathe(profile, 14, 60).Paint(metal);
    throat += Lathe({mouth, {0.014f, 0.082f}, {0, 0.08f}}, 14).Paint(Palette::Iron).DarkenBelow(mouth.y, 0.1f);
    throat += Box({0.034f, 0.003f, 0.005f}).Move(0, 0.098f, 0).Paint(Palette::Brass);
    return throat.Move(0, 0, 0.026f).MirrorCopyZ();
}

}  // namespace

Shape Block() {
    const Contour front{{-0.105f, 0},    {0.105f, 0},      {0.11f, -0.12f},  {0.15f, -0.19f},
                        {0.15f, -0.25f}, {-0.15f, -0.25f}, {-0.15f, -0.19f}, {-0.11f, -0.12f}};
    Shape block = Extrude(front, 0.5f, 0.008f).Paint(BlockEnamel);
    block +=
        Cylinder(0.058f, 0.17f, 10).Move(0.066f, -0.1f, FirstBore).Row(4, NextBore).MirrorCopyX().Paint(BlockEnamel);
    block += Box({0.33f, 0.014f, 0.52f}, 0.004f).Move(0, -0.25f, 0).Paint(BlockEnamel.Shaded(0.8f));
    block += Bolt(0.007f).Move(0.157f, -0.24f, -0.22f).Row(5, {0, 0, 0.11f}).MirrorCopyX();
    block += Box({0.27f, 0.11f, 0.46f}, 0.03f).Move(0, -0.285f, 0).Paint(Palette::Black);

    // The layers on the deck are kept apart so that none shares a plane: plate top at 0.002,
    // copper rings from 0.003 to 0.004, dark bores at 0.0035 with their edges under the rings. The
    // head starts above them, at 0.0045.
    block += Box({0.2f, 0.004f, 0.485f}).Paint(Palette::Aluminium);
    Shape bore = Lathe({{0.05f, 0.003f}, {0.044f, 0.004f}}, 14).Paint(Palette::Copper);
    block += bore.Add(Opening(0.045f, 14), {0, 0.0035f, 0}).Move(0, 0, FirstBore).Row(4, NextBore);
    // Five studs a side fall at -0.224, -0.112, 0, 0.112 and 0.224, between the bores and beyond
    // the outer ones. The head encloses them once it is in place.
    block += Cylinder(0.005f, 0.04f, 5)
                 .Move(0.078f, 0.02f, -2 * BoreSpacing)
                 .Row(5, NextBore)
                 .MirrorCopyX()
                 .Paint(Palette::Steel);

    block += Rod({0, -0.18f, -0.29f}, {0, -0.18f, -0.25f}, 0.135f, 18, 0.006f).Paint(Palette::Steel);
    block += Box({0.13f, 0.22f, 0.03f}, 0.014f).Move(0, -0.14f, 0.255f).Paint(Palette::Aluminium);
    block += Rod({0.12f, -0.17f, -0.12f}, {0.22f, -0.13f, -0.12f}, 0.04f, 12, 0.01f).Paint(Palette::Orange);
    block += Rod({-0.18f, -0.2f, 0.02f}, {-0.18f, -0.2f, 0.19f}, 0.04f, 10, 0.008f).Paint(Palette::Black);
    return block.Add(FrontDrive()).Move(DeckCenter);
}

Shape CylinderHead() {
    Shape head = Box({0.215f, 0.085f, 0.5f}, 0.008f).Move(0, 0.047f, 0).Paint(Palette::Aluminium);
    // Faces down, 1.5 mm below the underside of the head, so the openings show when the head is
    // seen from beneath.
    head += Opening(0.042f).Flip().Move(0, 0.003f, FirstBore).Row(4, NextBore);
    head += Box({0.2f, 0.01f, 0.48f}, 0.003f).Move(0, 0.093f, 0).Paint(CoverEnamel.Shaded(0.8f));
    head += RoundedBox({0.165f, 0.1f, 0.45f}, 0.03f).Move(0, 0.11f, 0).Paint(CoverEnamel);
    head += Box({0.006f, 0.008f, 0.36f})
                .Move(0.034f, 0.161f, 0)
                .Row(2, {0.014f, 0, 0})
                .MirrorCopyX()
                .Paint(Palette::Aluminium);
    head += Lettering("1600", 0.032f, 0.2f).Turn(90, 90, 0).Move(0, 0.1615f, -0.04f).Paint(Palette::Aluminium);
    head += Cylinder(0.026f, 0.024f, 10, 0.006f).Move(0, 0.17f, 0.14f).Paint(Palette::Chrome);
    head += Bolt(0.007f).Move(0.091f, 0.101f, -0.2f).Row(4, {0, 0, 0.133f}).MirrorCopyX();
    for (int bore = 0; bore < 4; ++bore) {
        // The seat is at x = 0.1, just inside the side of the head at 0.1075, so the plug grows
        // out of the metal. The steel collar covers its first 40 percent.
        const Vec3 tip = PlugTip(bore), seat = tip - Vec3(0.05f, 0.03f, 0);
        head += Rod(seat, tip, 0.007f, 6).Paint(Palette::White);
        head += Rod(seat, Lerp(seat, tip, 0.4f), 0.012f, 6).Paint(Palette::Steel);
    }
    const Vec3 outlet = WaterOutlet - DeckCenter;
    head += Rod(outlet - Vec3(0, 0, 0.05f), outlet, 0.02f, 10).Paint(Palette::Aluminium);
    return head.Add(Manifolds()).Move(DeckCenter);
}

Shape Carburettor() {
    constexpr Surface Zinc = Coat(0xc2b184, Finish::Metal);
    const Contour throat{{0.025f, 0.075f}, {0.025f, CarburettorHeight}, {0.021f, CarburettorHeight}};
    return CarburettorBody(Zinc).Add(Throats(throat, Zinc)).Move(CarburettorFoot);
}

Shape SportCarburettor() {
    // Flares from 0.018 to 0.028, then steps in to 0.024 for the lip that Throats expects as the
    // last point. It is as tall as the plain throat, so the same air filter sits on either.
    const Contour trumpet{
        {0.018f, 0.075f}, {0.019f, 0.1f}, {0.023f, 0.11f}, {0.028f, CarburettorHeight}, {0.024f, CarburettorHeight}};
    Shape carburettor = CarburettorBody(CoverEnamel).Add(Throats(trumpet, Palette::Chrome));
    carburettor += Lettering("GT", 0.02f, 0.22f).Turn(90, 90, 0).Move(-0.052f, 0.078f, 0).Paint(Palette::Red);
    return carburettor.Move(CarburettorFoot);
}

Shape AirFilter() {
    constexpr float Radius = 0.125f;
    Shape filter = Lathe({{0, 0}, {Radius, 0}, {Radius, 0.01f}, {0, 0.01f}}, 24).Paint(Palette::Chrome);
    Contour pleats = Circle(Radius - 0.006f, 72);
    // Pulling every other point in from 0.119 to about 0.109 makes 36 pleats. The number of points
    // must be even, or two inner points would meet where the ring closes.
    for (std::size_t i = 0; i < pleats.size(); i += 2)
        pleats[i] *= 0.92f;
    filter += Skin({AtHeight(pleats, 0.01f), AtHeight(pleats, 0.05f)}, Ends::Joined, 0).Paint(Coat(0xe8a23c));
    filter += Lathe({{0, 0.048f},
                     {Radius, 0.048f},
                     {Radius, 0.056f},
                     {Radius - 0.012f, 0.062f},
                     {0.075f, 0.064f},
                     {0.068f, 0.059f},
                     {0, 0.059f}},
                    24)
                  .Paint(Palette::Chrome);
    filter += Lathe({{0.062f, 0.0605f}, {0, 0.0605f}}, 20).Paint(Palette::Black);
    filter += Lettering("AIR", 0.022f).Turn(90, 180, 0).Move(0, 0.062f, 0.033f).Paint(Palette::Paper);
    filter += Cylinder(0.007f, 0.014f, 6)
                  .Add(Box({0.04f, 0.012f, 0.004f}), {0, 0.004f, 0})
                  .Move(0, 0.065f, 0)
                  .Paint(Palette::Steel);
    // The base was built at y = 0, so adding CarburettorHeight rests it on the mouths of the
    // throats.
    return filter.Move(CarburettorFoot + Vec3(0.01f, CarburettorHeight, 0));
}

Shape Distributor() {
    constexpr Vec3 CapTop{0.235f, 0.105f, 0.05f};
    Shape distributor = Lathe({{0, -0.19f}, {0.012f, -0.19f}, {0.014f, -0.11f}, {0.04f, -0.09f}, {0.04f, -0.05f}}, 12)
                            .Paint(Palette::Aluminium);
    distributor += Lathe({{0.04f, -0.052f}, {0.045f, -0.05f}, {0.043f, -0.01f}, {0.035f, 0}, {0, 0}}, 12)
                       .Paint(Coat(0x8f3a22, Finish::Gloss));
    distributor += Rod({0.035f, -0.075f, 0}, {0.07f, -0.075f, 0}, 0.024f, 10, 0.008f).Paint(Palette::Brass);
    distributor += Cylinder(0.009f, 0.04f, 6).Paint(Palette::Black);
    distributor += Beam({0, -0.17f, 0}, {-0.11f, -0.2f, 0}, {0.035f, 0.035f}, 0.006f).Paint(Palette::Iron);
    // Up to here the parts hang below the cap top, which is their origin. The loop works from the
    // deck instead, because the leads must reach the plugs, so this move has to come before it.
    distributor.Move(CapTop);
    for (int bore = 0; bore < 4; ++bore) {
        // The posts stand on a circle of 26 mm radius at 140, 227, 314 and 401 degrees, the last
        // being the same as 41.
        const Vec3 post = CapTop + Euler(0, 140.f + 87 * bore, 0) * Vec3(0, 0, 0.026f);
        const Vec3 plug = PlugTip(bore), boot = plug + Vec3(0.022f, 0.013f, 0);
        const Vec3 arch = Lerp(post, boot, 0.5f) + Vec3(0.012f, 0.062f, 0);
        distributor += Cylinder(0.008f, 0.04f, 6).Move(post).Paint(Palette::Black);
        distributor +=
            Tube(Spline({post, post + Vec3(0, 0.035f, 0), arch, boot + Vec3(0.012f, 0.015f, 0), boot}, 3), 0.0045f, 4)
                .Paint(Palette::Orange);
        distributor += Rod(plug - Vec3(0.008f, 0.005f, 0), boot, 0.0095f, 6).Paint(Palette::Black);
    }
    return distributor.Move(DeckCenter);
}

Shape Radiator() {
    // The dark slab is 0.034 deep, while the fins (0.046) and strips (0.05) stand out of it on
    // both faces, so what shows between them reads as gaps. The 28 fins run from -0.27 to 0.27.
    Shape radiator = Box({0.56f, 0.32f, 0.034f}).Paint(Hole);
    radiator +=
        Box({0.006f, 0.31f, 0.046f}).Move(-0.27f, 0, 0).Row(28, {0.02f, 0, 0}).Paint(Palette::Copper.Shaded(0.85f));
    radiator += Box({0.56f, 0.004f, 0.05f}).Move(0, -0.1f, 0).Row(5, {0, 0.05f, 0}).Paint(Palette::Iron);
    radiator += Box({0.03f, 0.36f, 0.06f}, 0.005f).Move(0.29f, 0, 0).MirrorCopyX().Paint(Palette::Black);
    radiator += RoundedBox({0.6f, 0.065f, 0.075f}, 0.024f).Move(0, 0.178f, 0).Paint(Palette::Brass.Shaded(0.85f));
    radiator += Box({0.6f, 0.055f, 0.07f}, 0.016f).Move(0, -0.178f, 0).Paint(Palette::Black);
    radiator += Cylinder(0.018f, 0.03f, 8).Move(0.12f, 0.215f, 0).Paint(Palette::Brass);
    radiator += Cylinder(0.028f, 0.012f, 10, 0.004f)
                    .Add(Box({0.078f, 0.005f, 0.018f}))
                    .Move(0.12f, 0.232f, 0)
                    .Paint(Palette::Chrome);
    radiator.Move(RadiatorCenter);
    // Added after the move, because RadiatorInlet is already in car space. The stub begins 2.5 mm
    // inside the tank.
    return radiator += Rod(RadiatorInlet, RadiatorInlet - Vec3(0, 0, 0.03f), 0.019f, 10).Paint(Palette::Brass);
}

Shape RadiatorHose() {
    constexpr float Radius = 0.025f;
    // The hose overlaps the engine stub by 20 mm and the radiator stub by 22 mm; its radius of
    // 0.025 covers theirs of 0.02 and 0.019.
    const Vec3 start = WaterOutlet - Vec3(0, 0, 0.02f), end = RadiatorInlet - Vec3(0, 0, 0.008f);
    const Path line = Rounded(Path{start, start + Vec3(0, 0.015f, 0.1f), end - Vec3(0, 0, 0.1f), end}, 0.06f, 5);
    Shape hose = Tube(line, Radius, 10).Paint(Coat(0x34373c, Finish::Satin));
    // Pairing each mouth with its neighbour on the line makes inward point into the hose at either
    // end, so one set of offsets serves both: the clamp from 8 to 22 mm, its screw in the middle,
    // and a dark disc 1 mm outside the mouth to make it look open.
    for (const auto& [mouth, next] : {std::pair(start, line[1]), std::pair(end, line[line.size() - 2])}) {
        const Vec3 inward = Normalized(next - mouth);
        hose += Rod(mouth + inward * 0.008f, mouth + inward * 0.022f, Radius + 0.003f, 10).Paint(Palette::Chrome);
        hose += Box({0.022f, 0.01f, 0.012f})
                    .Move(mouth + inward * 0.015f + Axis::Up * (Radius + 0.004f))
                    .Paint(Palette::Steel);
        hose += Rod(mouth - inward * 0.001f, mouth, Radius - 0.006f, 10).Paint(Hole);
    }
    // Which stretch these indices pick depends on the step count of 5 given to Rounded above;
    // another count would shift the yellow band. The band covers the middle fifth of the stretch.
    const Vec3 from = line[6], to = line[7];
    return hose += Rod(Lerp(from, to, 0.4f), Lerp(from, to, 0.6f), Radius + 0.003f, 10).Paint(Palette::Yellow);
}

Shape Battery() {
    Shape battery = Box({0.235f, 0.16f, 0.155f}, 0.006f).Move(0, 0.08f, 0).Paint(Palette::White.Shaded(0.92f));
    battery += Box({0.245f, 0.03f, 0.165f}, 0.006f).Move(0, 0.168f, 0).Paint(Palette::Black);
    battery += Cylinder(0.012f, 0.012f, 8).Move(-0.09f, 0.188f, 0.04f).Row(6, {0.036f, 0, 0}).Paint(Palette::Yellow);
    for (float side : {-1.f, 1.f}) {
        const Surface pole = side > 0 ? Palette::Red : Palette::Blue;
        battery += Cylinder(0.02f, 0.008f, 10).Move(side * 0.08f, 0.186f, -0.04f).Paint(pole);
        battery += Cone(0.011f, 0.009f, 0.028f, 8).Move(side * 0.08f, 0.185f, -0.04f).Paint(Palette::Steel);
        battery += Lettering(side > 0 ? "+" : "-", 0.036f)
                       .Turn(90, 0, 0)
                       .Move(side * 0.038f, 0.1845f, -0.04f)
                       .Paint(Palette::Paper);
    }
    Shape label = Card({0.19f, 0.09f}).Paint(Palette::Red);
    label += Lettering("12V", 0.042f, 0.2f).Move(0.025f, 0, -0.001f).Paint(Palette::Paper);
    const Contour flash{{0.012f, 0.036f},   {-0.016f, -0.005f}, {-0.002f, -0.005f},
                        {-0.012f, -0.036f}, {0.016f, 0.008f},   {0.002f, 0.008f}};
    label += Polygon(AtDepth(flash, -0.001f)).Facing(Axis::Back).Move(-0.064f, 0, 0).Paint(Palette::Yellow);
    // The label stands 1 mm off the case, and Ring(2) repeats it on the opposite side, turned to
    // read there too. The first move must precede the ring, or both copies would turn about their
    // own middle and share one place.
    return battery.Add(label.Move(0, 0.08f, -0.0785f).Ring(2)).Move(0.47f, 0.58f, 1.77f);
}

// Repeats the main sizes of the head and its cover as plain boxes, so the outline stays close to
// the detailed engine. Those numbers are not shared, so a change in CylinderHead has to be copied
// here; the manifolds follow by themselves.
Shape Summary() {
    Shape engine = Box({0.26f, 0.3f, 0.5f}, 0.02f).Move(0, -0.14f, 0).Paint(BlockEnamel);
    engine += Box({0.215f, 0.085f, 0.5f}, 0.008f).Move(0, 0.047f, 0).Paint(Palette::Aluminium);
    engine += Box({0.165f, 0.1f, 0.45f}, 0.025f).Move(0, 0.11f, 0).Paint(CoverEnamel);
    engine += Cylinder(0.125f, 0.06f, 14, 0.01f).Move(-0.22f, 0.15f, 0).Paint(Palette::Chrome);
    engine += Box({0.6f, 0.36f, 0.06f}, 0.015f).Move(0, -0.06f, 0.4f).Paint(Palette::Black);
    return engine.Add(Manifolds()).Move(DeckCenter);
}

}  // namespace Tavrin::Models::EngineParts
