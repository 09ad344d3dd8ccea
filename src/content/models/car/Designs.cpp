/*
 * Turns a kind of car into its full design: measurements, mass, colours, wheels and a function
 * that builds the parts peculiar to it. DesignOf picks the factory, which stores the address of
 * its extras function without calling it. That function is later handed the BodyStyle and takes
 * positions from it, so racks, stripes and signs follow the body. Flat artwork passes through
 * OnFlanks to be bent to the Coachwork surface. The nose lies towards +z.
 */
#include "content/models/car/Designs.h"

#include "content/models/Lettering.h"
#include "content/models/car/Coachwork.h"
#include "content/models/car/Glasshouse.h"
#include "engine/geometry/Shapes.h"

using namespace engine;
using namespace engine::Shapes;

namespace Tavrin::Models {
namespace {

constexpr Surface Cream = Coat(0xf1e9d2, Finish::Gloss);

/// Lays a flat picture, which faces -z, onto both flanks so that it reads on each.
Shape OnFlanks(const BodyStyle& style, const Shape& picture, float z, float y) {
    const Coachwork coachwork(style);
    Shape both;
    for (float side : {-1.f, 1.f}) {
        // Each side gets a turned copy, since a mirrored one would reverse the lettering. The turn
        // lays the picture's width along z and its depth along x; at.x * side then counts outwards
        // on both flanks, and 0.005 lifts the picture 5 mm off the metal. OnFlank answers for the
        // right side, so the factor Vec3(side, 1, 1) carries the point to the left when side is
        // -1.
        both += Shape(picture).Turn(0, -90 * side, 0).Deform([&](Vec3 at) {
            return coachwork.OnFlank(z + at.z, y + at.y, 0.005f + at.x * side) * Vec3(side, 1, 1);
        });
    }
    return both;
}

Shape Band(const BodyStyle& style, float from, float to, float low, float high) {
    const Shape band = Sheet(8, 2, [&](float u, float v) { return Vec3(Lerp(from, to, u), Lerp(low, high, v), 0); });
    // Centred on x = 0 first, because the two turns send x in opposite directions along z and an
    // off-centre band would land in two different places. A band from -2.25 to 0.3 is shifted by
    // 0.975, and OnFlanks puts it back at z = -0.975. The heights are already in car space, hence
    // y = 0.
    return OnFlanks(style, Shape(band).Move(-(from + to) / 2, 0, 0), (from + to) / 2, 0);
}

Shape RoofRack(const BodyStyle& style, float from, float to) {
    // Steps inwards from the half width past the shoulder and the lean of the side. For the van:
    // 0.93 - 0.085 - 0.1 - 0.05 = 0.695.
    const float x = style.halfWidth - Coachwork::ShoulderInset - style.tumblehome - 0.05f, top = style.roof + 0.06f;
    const Path rail{{x, top - 0.12f, from}, {x, top, from + 0.04f}, {x, top, to - 0.04f}, {x, top - 0.12f, to}};
    Shape rack = Tube(rail, 0.014f, 4).MirrorCopyX();
    // The outer bars stay 0.15 from the rail ends: a rack from 0 to 1.5 has bars at 0.15, 0.55,
    // 0.95 and 1.35. The rack must be longer than 0.3 for the spacing to stay positive.
    rack += Box({2 * x, 0.018f, 0.035f}).Move(0, top, from + 0.15f).Row(4, {0, 0, (to - from - 0.3f) / 3});
    return rack.Paint(style.Trim());
}

Shape CoupeExtras(const BodyStyle& style) {
    const Vec3 chin(0, style.sill + 0.075f, style.nose - 0.06f);
    Shape extras = ExtrudeAcross({{-0.1f, 0.05f}, {0.07f, 0.05f}, {0.13f, -0.07f}, {0.1f, -0.07f}}, 1.42f)
                       .Move(chin)
                       .Paint(Palette::Black);
    const Pillar& screen = style.pillars.back();
    const Glasshouse glasshouse(style);
    // Pillars are listed from the front, so the last one belongs to the rear screen. Points from
    // OnScreen make each slat follow the glass, and the offset holds it 12 mm higher and 30 mm
    // further back.
    for (float height : Spaced(0.2f, 0.85f, 4)) {
        Path slat;
        for (float across : Spaced(-0.9f, 0.9f, 4))
            slat.push_back(glasshouse.OnScreen(screen, across, height) + Vec3(0, 0.012f, -0.03f));
        extras += Sweep(Rectangle({0.1f, 0.012f}), slat).Paint(Palette::Black);
    }
    return extras += OnFlanks(style, Lettering("GT", 0.06f, 0.2f).Paint(Cream), -0.66f, style.sill + 0.3f);
}

Shape HatchbackExtras(const BodyStyle& style) {
    Shape fogLamp = Cylinder(0.065f, 0.05f, 10).Paint(Palette::Black);
    fogLamp += Cylinder(0.055f, 0.01f, 10).Move(0, 0.025f, 0).Paint(Coat(0xf2c84b, Finish::Gloss));
    fogLamp.Turn(90, 0, 0).Move(0.2f, style.sill + 0.29f, style.nose + 0.06f).MirrorCopyX();
    return RoofRack(style, style.pillars.back().atRoof + 0.1f, style.pillars.front().atRoof - 0.15f).Add(fogLamp);
}

Shape PoliceExtras(const BodyStyle& style) {
    Shape bar = Box({1.04f, 0.03f, 0.2f}, 0.008f).Paint(Palette::Black);
    bar += Box({0.05f, 0.09f, 0.16f}).Move(0.46f, -0.05f, 0).MirrorCopyX().Paint(Palette::Black);
    bar += Box({0.18f, 0.1f, 0.17f}, 0.02f).Move(0, 0.06f, 0).Paint(Palette::Chrome);
    bar += Box({0.4f, 0.12f, 0.18f}, 0.035f).Move(-0.3f, 0.06f, 0).Paint(Coat(0xc42a24, Finish::RedBeacon));
    bar += Box({0.4f, 0.12f, 0.18f}, 0.035f).Move(0.3f, 0.06f, 0).Paint(Coat(0x2a56d0, Finish::BlueBeacon));
    bar.Move(0, style.roof + 0.04f, -0.25f);
    return bar += OnFlanks(style, Lettering("POLICE", 0.13f, 0.2f).Paint(Cream), 0.22f, 0.66f);
}

Shape VanExtras(const BodyStyle& style) {
    Shape extras = Band(style, style.tail + 0.1f, 0.3f, style.belt - 0.3f, style.belt - 0.19f).Paint(Cream);
    extras += OnFlanks(style, Lettering("BAKERY", 0.17f, 0.2f).Paint(Cream), -0.28f, style.sill + 0.4f);
    const float seamBottom = style.sill + 0.52f, seamTop = style.belt - 0.02f;
    // Reads as the joint between two rear doors. The tail faces -z, so tail - 0.003 is 3 mm
    // outside it; a flush strip would compete with the panel for the same depth.
    extras += BoxBetween({-0.005f, seamBottom, style.tail - 0.003f}, {0.005f, seamTop, style.tail + 0.01f})
                  .Paint(Palette::Black);
    return extras += RoofRack(style, style.pillars.back().atRoof + 0.2f, 0.3f);
}

Shape BusExtras(const BodyStyle& style) {
    Shape extras =
        Band(style, style.tail + 0.1f, style.nose - 0.1f, style.belt - 0.42f, style.belt - 0.18f).Paint(Cream);
    extras += Box({0.7f, 0.09f, 0.7f}, 0.03f).Move(0, style.roof + 0.02f, -2.2f).Row(3, {0, 0, 2.2f}).Paint(Cream);

    if (!style.cheap) {
        Shape bench = Box({0.8f, 0.12f, 0.45f}, 0.04f).Add(Box({0.8f, 0.65f, 0.1f}, 0.04f), {0, 0.3f, -0.24f});
        // Paint covers what the shape holds at that moment, so seat and back are joined before the
        // vinyl goes on, and the base gets its black before it is added.
        bench.Paint(Palette::Vinyl).Add(Box({0.6f, 0.7f, 0.3f}).Paint(Palette::Black), {0, -0.4f, 0});
        extras += bench.Move(0.65f, style.belt - 0.4f, -3.5f).Row(7, {0, 0, 0.85f}).MirrorCopyX();
    }

    Shape sign = Box({1.3f, 0.24f, 0.5f}, 0.04f).Paint(Cream);
    // Card and letters face -z, so they are stacked before the box face at -0.25: the card at
    // -0.254, the letters at -0.26. The half turn below points the finished sign forward.
    sign += Card({1.18f, 0.16f}).Move(0, 0, -0.254f).Paint(Palette::Black);
    sign += Lettering("7 CENTRE", 0.11f).Move(0, 0, -0.26f).Paint(Palette::WarmLight);
    return extras.Add(sign.Turn(0, 180, 0), {0, style.roof + 0.04f, style.pillars.front().atRoof - 0.16f});
}

CarDesign Coupe() {
    // Pillars run from front to rear with a bay between neighbours, so bays number one fewer than
    // pillars: here three and four. Keep this when editing any design that lists them.
    return {.body = {.nose = 2.1f,
                     .tail = -2.05f,
                     .halfWidth = 0.85f,
                     .sill = 0.22f,
                     .belt = 0.88f,
                     .roof = 1.33f,
                     .noseDrop = 0.07f,
                     .tailDrop = 0.01f,
                     .tumblehome = 0.17f,
                     .axle = 1.28f,
                     .wheelWidth = 0.23f,
                     .pillars = {{0.55f, 0.02f}, {-0.6f, -0.52f}, {-1.2f, -0.74f}, {-1.54f, -0.84f}},
                     .bays = {Bay::Door, Bay::Window, Bay::Panel},
                     .headlamps = HeadlampStyle::Oblong,
                     .plate = "GT 2800",
                     .badge = "SPORT"},
            .mass = 1150,
            .paint = Color::Hex(0xd23b26),
            .wheels = WheelStyle::FiveSpoke,
            .hasRearSeat = false,
            .extras = CoupeExtras};
}

CarDesign Hatchback() {
    return {.body = {.nose = 1.82f,
                     .tail = -1.78f,
                     .halfWidth = 0.79f,
                     .belt = 0.91f,
                     .roof = 1.43f,
                     .noseDrop = 0.06f,
                     .tailDrop = 0.02f,
                     .axle = 1.17f,
                     .wheelRadius = 0.3f,
                     .pillars = {{0.66f, 0.24f}, {-0.42f, -0.42f}, {-1.34f, -1.04f}, {-1.62f, -1.22f}},
                     .bays = {Bay::Door, Bay::Window, Bay::Panel},
                     .headlamps = HeadlampStyle::Round,
                     .chromeTrim = false,
                     .plate = "RS 1300"},
            .mass = 950,
            .paint = Color::Hex(0xeab42c),
            .wheels = WheelStyle::Rally,
            .extras = HatchbackExtras};
}

CarDesign Police() {
    // Sets no pillars, bays or heights, so a change to those defaults in BodyStyle alters this car
    // along with the saloon.
    return {.body = {.nose = 2.1f,
                     .tail = -2.28f,
                     .halfWidth = 0.84f,
                     .headlamps = HeadlampStyle::Oblong,
                     .plate = "PD 0112"},
            .mass = 1350,
            .paint = Color::Hex(0xf0f2f4),
            .panelTint = Color::Hex(0x24469a),
            .wheels = WheelStyle::Steel,
            .extras = PoliceExtras};
}

CarDesign Van() {
    return {.body = {.nose = 2.2f,
                     .tail = -2.35f,
                     .halfWidth = 0.93f,
                     .sill = 0.3f,
                     .belt = 1.22f,
                     .roof = 2.02f,
                     .noseDrop = 0.16f,
                     .tailDrop = 0,
                     .tumblehome = 0.1f,
                     .axle = 1.42f,
                     .wheelRadius = 0.35f,
                     .wheelWidth = 0.21f,
                     .pillars = {{1.4f, 1.0f}, {0.35f, 0.35f}, {-2.24f, -2.16f}},
                     .bays = {Bay::Door, Bay::Panel},
                     .headlamps = HeadlampStyle::Round,
                     .chromeTrim = false,
                     .plate = "BK 3306"},
            .mass = 1800,
            .paint = Color::Hex(0x4573ad),
            .wheels = WheelStyle::Steel,
            .hasRearSeat = false,
            .extras = VanExtras};
}

CarDesign Bus() {
    BodyStyle body{.nose = 4.1f,
                   .tail = -4.3f,
                   .halfWidth = 1.2f,
                   .sill = 0.36f,
                   .belt = 1.6f,
                   .roof = 2.75f,
                   .noseDrop = 0.02f,
                   .tailDrop = 0.02f,
                   .tumblehome = 0.1f,
                   .axle = 2.35f,
                   .wheelRadius = 0.48f,
                   .wheelWidth = 0.3f,
                   .pillars = {{3.98f, 3.78f}},
                   .bays = {Bay::Door},
                   .plate = "CT 0007",
                   .windowCornerSteps = 1};
    // Each step adds a pillar and the window bay behind it. The door bay listed above ends at the
    // first of these pillars.
    for (float z : Spaced(3, -3.75f, 5)) {
        body.pillars.push_back({z, z});
        body.bays.push_back(Bay::Window);
    }
    // The closing pillar gives the last bay its rear edge, and that bay changes from window to
    // panel.
    body.pillars.push_back({-4.18f, -4.06f});
    body.bays.back() = Bay::Panel;
    return {.body = body,
            .mass = 7000,
            .paint = Color::Hex(0xdd8a2a),
            .wheels = WheelStyle::Steel,
            .hasRearSeat = false,
            .extras = BusExtras};
}

}  // namespace

CarDesign DesignOf(CarKind kind) {
    switch (kind) {
    case CarKind::Coupe:
        return Coupe();
    case CarKind::Hatchback:
        return Hatchback();
    case CarKind::Police:
        return Police();
    case CarKind::Van:
        return Van();
    case CarKind::Bus:
        return Bus();
    case CarKind::Saloon:
        // The saloon keeps the default of every field but paint. Its extras pointer therefore
        // stays null, and a caller has to test it before calling. Naming this case instead of
        // writing default lets a compiler warn about a kind without one.
        break;
    }
    return {.paint = Color::Hex(0x86304a)};
}

}  // namespace Tavrin::Models
