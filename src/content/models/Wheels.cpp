/*
 * Models wheels in several styles, and a brake caliper to go behind them. WheelShape joins the
 * common Tyre to the Face of the wanted style, or takes the much simpler CheapWheel, and then
 * brings the result to the asked size and turns it onto its axle. Until that last step y is the
 * axle and the outer side looks up, so the profiles given to Lathe are pairs of radius and height.
 * The faces bring their own Barrel, which closes the gap inside the tyre.
 */
#include "content/models/Wheels.h"

#include "engine/geometry/Shapes.h"

using namespace engine;
using namespace engine::Shapes;

// A wheel is made lying face up, at the saloon's size, and then turned and scaled.

namespace Tavrin::Models {
namespace {

// Radius and twice HalfWidth equal the defaults of WheelLook, 0.32 and 0.19, so a default wheel is
// scaled by 1. The literal numbers in the profiles below assume these values.
constexpr float Radius = 0.32f;
constexpr float HalfWidth = 0.095f;
constexpr float Rim = 0.2f;
constexpr int Sides = 24;
constexpr Surface Shadow = Coat(0x131416);

Shape Tyre() {
    // The carcass stays 7 mm inside Radius, and the central rib added last brings the tyre out to
    // it. Without the rib the wheel would hover above the ground.
    constexpr float Tread = Radius - 0.007f;
    Shape tyre = Lathe({{Rim, -0.075f},
                        {0.255f, -HalfWidth},
                        {0.298f, -0.086f},
                        {Tread, -0.06f},
                        {Tread, 0.06f},
                        {0.298f, 0.086f},
                        {0.262f, HalfWidth},
                        {0.225f, 0.092f},
                        {Rim, 0.075f}},
                       Sides, 60)
                     .Paint(Palette::Rubber.Shaded(0.9f));
    Shape block = Box({0.016f, 0.058f, 0.048f})
                      .Turn(16, 0, 0)
                      .Move(Radius - 0.01f, 0.05f, 0)
                      .Paint(Palette::Rubber.Shaded(1.25f));
    block.Take([](Vec3, Vec3 normal) { return normal.x < -0.5f; });
    // The second shoulder is a copy flipped in y and turned by 6 degrees. With 30 blocks the pitch
    // is 12 degrees, so the two rows are staggered by half a block.
    tyre += block.Add(Shape(block).Scale({1, -1, 1}).Turn(0, 6, 0)).Ring(30);
    return tyre += Lathe({{Tread, -0.012f}, {Radius, -0.009f}, {Radius, 0.009f}, {Tread, 0.012f}}, Sides)
                       .Paint(Palette::Rubber.Shaded(1.25f));
}

/// The lip, the barrel, and a dark back that closes the wheel.
Shape Barrel(Surface metal) {
    Shape barrel =
        Lathe({{Rim + 0.006f, 0.076f}, {Rim + 0.002f, 0.09f}, {Rim - 0.01f, 0.086f}, {Rim - 0.022f, 0.05f}}, Sides, 80)
            .Paint(metal);
    barrel += Lathe({{Rim - 0.022f, 0.05f}, {Rim - 0.024f, -0.045f}, {0, -0.045f}}, Sides).Paint(Shadow);
    // These points run from the centre outward, against the order used for the front, because this
    // disc looks toward the car.
    return barrel += Lathe({{0, -0.05f}, {Rim - 0.03f, -0.05f}, {Rim, -0.077f}}, Sides).Paint(Palette::Iron);
}

Shape Nuts(int count, float y) {
    return Cylinder(0.011f, 0.02f, 6).Move(0.05f, y, 0).Ring(count).Paint(Palette::Chrome);
}

Shape PressedDisc(Surface enamel) {
    Shape disc =
        Lathe({{Rim - 0.02f, 0.05f}, {0.165f, 0.056f}, {0.12f, 0.072f}, {0.095f, 0.07f}, {0.08f, 0.056f}, {0, 0.056f}},
              Sides)
            .Paint(enamel);
    const Shape vent = Polygon(AtHeight(Rectangle({0.02f, 0.05f}, 0.01f, 2), 0)).Facing(Axis::Up);
    // The vents are flat patches on the sloping part of the disc, which falls 0.016 over 0.045,
    // about 19.5 degrees; hence the turn by 19. At radius 0.145 the metal is at 0.0631, so the
    // patches float some 2 mm above it. Changing the profile means moving them too.
    return disc.Add(Shape(vent).Turn(0, 0, -19).Move(0.145f, 0.0655f, 0).Ring(8).Paint(Shadow)).Add(Barrel(enamel));
}

// The spokes run from radius 0.03, hidden under the hub, to 0.186, where they meet the barrel. The
// two widths set the taper: FiveSpoke narrows toward the rim and Rally widens.
Shape Spokes(int count, float hubWidth, float rimWidth, Surface metal) {
    const Contour spoke{
        {0.03f, -hubWidth / 2}, {Rim - 0.014f, -rimWidth / 2}, {Rim - 0.014f, rimWidth / 2}, {0.03f, hubWidth / 2}};
    Shape spokes = ExtrudeUp(spoke, 0.024f, 0.006f).Move(0, 0.052f, 0).Ring(count).Paint(metal);
    spokes += Cylinder(0.07f, 0.03f, 15, 0.006f).Move(0, 0.064f, 0).Paint(metal);
    spokes += Cylinder(0.026f, 0.02f, 10, 0.005f).Move(0, 0.082f, 0).Paint(Palette::Black);
    // The nuts keep in step with the spokes: 8 spokes get 4 nuts and 5 get 5.
    return spokes.Add(Nuts(count % 4 == 0 ? 4 : 5, 0.078f)).Add(Barrel(Palette::Chrome));
}

Shape Face(WheelStyle style) {
    switch (style) {
    case WheelStyle::Hubcap: {
        Shape face = PressedDisc(Coat(0xe6dfca, Finish::Satin));
        face += Lathe({{0.112f, 0.07f}, {0.108f, 0.084f}, {0.085f, 0.097f}, {0.04f, 0.105f}, {0, 0.106f}}, Sides, 60)
                    .Paint(Palette::Chrome);
        face += Cylinder(0.024f, 0.004f, 10).Move(0, 0.106f, 0).Paint(Palette::Red);
        // The white band follows the slope of the tyre's side about 1.6 mm above it, so that the
        // two surfaces don't coincide. It depends on the profile in Tyre.
        return face += Lathe({{0.248f, 0.0955f}, {0.227f, 0.0938f}}, Sides).Paint(Palette::Paper);
    }
    case WheelStyle::Steel:
        return PressedDisc(Palette::Steel)
            .Add(Nuts(4, 0.062f))
            .Add(Cylinder(0.028f, 0.04f, 10, 0.008f).Paint(Palette::Black), {0, 0.065f, 0});
    case WheelStyle::FiveSpoke:
        return Spokes(5, 0.066f, 0.046f, Palette::Aluminium);
    case WheelStyle::Rally:
        return Spokes(8, 0.03f, 0.042f, Palette::Brass);
    case WheelStyle::Wire:
        break;
    }
    // Wire lands here. Each rod leans sideways on its way to the rim and its mirror image leans
    // back, so the pair crosses; 18 pairs make 36 wires.
    Shape wires = Rod({0.03f, 0.085f, 0.025f}, {Rim - 0.02f, 0.052f, -0.03f}, 0.003f, 3).MirrorCopyZ().Ring(18);
    wires += Cone(0.06f, 0.03f, 0.055f, 12).Move(0, 0.04f, 0);
    wires += Box({0.1f, 0.014f, 0.024f}, 0.005f).Move(0, 0.1f, 0);
    return wires.Paint(Palette::Chrome).Add(Barrel(Palette::Chrome));
}

// The style only picks the metal's colour, brass for Rally and grey for the others. Five dark
// cards, about 8 mm above the metal, stand for the openings of every style.
Shape CheapWheel(WheelStyle style) {
    constexpr int CheapSides = 14;
    const Surface metal = Coat(style == WheelStyle::Rally ? 0xd3ab55 : 0xc3c6c8);
    Shape wheel =
        Lathe({{0, -HalfWidth}, {Radius, -0.08f}, {Radius, 0.07f}, {0.285f, HalfWidth}, {Rim, 0.085f}}, CheapSides, 60)
            .Paint(Palette::Rubber);
    wheel += Lathe({{Rim, 0.085f}, {0.17f, 0.06f}, {0.1f, 0.07f}, {0, 0.095f}}, CheapSides, 20).Paint(metal);
    return wheel += Card({0.045f, 0.055f}).Turn(90, 0, 0).Move(0.135f, 0.073f, 0).Ring(5).Paint(Shadow);
}

}  // namespace

Shape WheelShape(WheelLook look) {
    Shape wheel = look.cheap ? CheapWheel(look.style) : Tyre().Add(Face(look.style));
    const float size = look.radius / Radius;
    // Scaling comes before the turn, while y is still the axle; after it, width and diameter would
    // be mixed up. A trailer wheel of 0.28 by 0.17 gets 0.875 across and 0.895 along the axle.
    return wheel.Scale({size, look.width / (2 * HalfWidth), size}).Turn(0, 0, -90);
}

Shape CaliperShape(float wheelRadius) {
    // The outer arc runs one way and the inner one back, which closes the outline without crossing
    // itself. The angles from 130 to 195 put the caliper behind the axle, and its 0.16 stays
    // inside the barrel's 0.176.
    Contour side = Arc({}, 0.16f, 130, 195, 4);
    const Contour inner = Arc({}, 0.1f, 195, 130, 4);
    side.insert(side.end(), inner.begin(), inner.end());
    return ExtrudeAcross(side, 0.07f, 0.008f).Paint(Coat(0xd22f22, Finish::Gloss)).Scale(wheelRadius / Radius);
}

}  // namespace Tavrin::Models
