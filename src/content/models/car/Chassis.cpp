/*
 * Builds the parts of a car that sit behind its panels: structure, running gear, and the fittings
 * of the engine bay and trunk. The functions share no state; each returns a new shape in car
 * space, with +x to the right, y up and +z toward the nose. Structure and RunningGear derive their
 * sizes from the BodyStyle, while the two equipment functions use literal coordinates and so suit
 * one set of proportions. Symmetrical parts are modelled once and mirrored, so whether a part is
 * added before or after the mirroring decides how many copies appear.
 */
#include "content/models/car/Chassis.h"

#include "content/models/car/Coachwork.h"
#include "engine/geometry/Shapes.h"

#include <cmath>

using namespace engine;
using namespace engine::Shapes;

namespace Tavrin::Models::Chassis {
namespace {

constexpr Surface InnerMetal = Palette::Bodywork.Shaded(0.6f);

/// Black toward the wheel, and `inside` toward the car.
Shape WheelWell(const BodyStyle& style, float axle, Surface inside) {
    // Slightly more than the radius that Coachwork::ArchEdge cuts from the wing, so the well does
    // not coincide with the edge of the opening.
    const float radius = style.ArchRadius() + 0.004f;
    // The contour lies in the side view: its x is car z and its y is height. The arc runs from
    // front to rear over the axle, and the two added points turn it into an arch with legs
    // reaching down to the floor.
    Contour side = Arc({axle, style.wheelRadius}, radius, 0, 180, style.cheap ? 6 : 10);
    side.insert(side.begin(), {axle + radius, style.sill + 0.02f});
    side.push_back({axle - radius, style.sill + 0.02f});
    const auto at = [&](float x) {
        Path path;
        for (Vec2 point : side)
            path.emplace_back(x, point.y, point.x);
        return path;
    };
    const float outer = style.halfWidth - (style.cheap ? 0.05f : 0.1f);
    Shape well = Skin({at(style.WellWall()), at(outer)}).Facing(Axis::Down);
    well.Add(Polygon(at(style.WellWall())).Facing(Axis::Right)).Paint(Palette::Underseal);
    // The copy is flipped so that the well can also be seen from inside the car. It has to be
    // copied before Add, because it repeats both the tunnel and its end wall.
    return style.cheap ? well : well.Add(Shape(well).Flip().Paint(inside).DarkenBelow(style.belt - 0.2f, 0.45f));
}

Shape Floors(const BodyStyle& style) {
    const float wall = style.WellWall(), side = style.halfWidth - 0.1f;
    // Distances from the middle of the car to the near and far edges of an arch. Between the near
    // edges the floor can be wide; from there to the far edges it must fit between the wells.
    const float innerEdge = style.axle - style.ArchRadius() - 0.005f, outerEdge = style.axle + style.ArchRadius();
    const float low = style.sill + 0.005f, high = style.sill + 0.085f;
    Shape floors = BoxBetween({-wall + 0.002f, low, -outerEdge}, {wall - 0.002f, low + 0.02f, outerEdge});
    // Raised by 0.002 over the narrow slab it overlaps, since coplanar faces would flicker.
    floors += BoxBetween({-side, low + 0.002f, -innerEdge}, {side, low + 0.022f, innerEdge});
    for (float end : {style.nose, style.tail}) {
        // Sign(end) lets the same lines serve nose and tail. Beyond the wheels the floor is 0.08
        // higher, and the second box is the riser that closes that step.
        const float start = Sign(end) * (outerEdge + 0.006f);
        floors += BoxBetween({-side + 0.04f, high, start}, {side - 0.04f, high + 0.02f, end - Sign(end) * 0.01f});
        floors += BoxBetween({-wall, low, start}, {wall, high, start + Sign(end) * 0.01f});
    }
    return floors.Paint(Palette::Underseal);
}

/// A wall across the car that reaches over the wheel wells.
Shape Bulkhead(const BodyStyle& style, float z) {
    const float wall = style.WellWall() - 0.003f, side = style.halfWidth - Coachwork::WallDepth + 0.01f;
    const bool crossesWell = Abs(Abs(z) - style.axle) < style.ArchRadius();
    // Near an axle the wall stays between the wells up to this height and then spreads to full
    // width. The well's roof is at wheelRadius + ArchRadius + 0.004, so the step clears it by
    // 0.001.
    const float step = crossesWell ? style.wheelRadius + style.ArchRadius() + 0.005f : style.sill + 0.03f;
    const float low = style.sill + 0.02f, top = style.belt - 0.01f;
    const Contour outline{{-wall, low},      {wall, low},  {wall, step},  {side, step}, {side, top},
                          {0, top + 0.025f}, {-side, top}, {-side, step}, {-wall, step}};
    return Extrude(outline, 0.02f).Move(0, 0, z);
}

Shape Hub(const BodyStyle& style) {
    const float radius = style.wheelRadius * 0.42f;
    Shape hub = Cylinder(radius, 0.022f, 16, 0.004f).Move(0, -0.03f, 0).Paint(Palette::Steel);
    hub += Cylinder(0.07f, 0.04f, 12, 0.006f).Paint(Palette::Rust);
    hub += Cylinder(0.008f, 0.03f, 5).Move(0.05f, 0.03f, 0).Ring(4).Paint(Palette::Aluminium);
    hub += Cylinder(0.025f, 0.03f, 8).Move(0, 0.03f, 0).Paint(Palette::Iron);
    // The parts are stacked along y, and this turn points +y toward +x, the outer side of a
    // right-hand wheel. The disc at y = -0.03 therefore ends up inboard.
    return hub.Turn(0, 0, -90);
}

Shape CoilSpring(float height) {
    constexpr int Turns = 5, StepsPerTurn = 7;
    Path coil;
    // Here turn counts revolutions: for a height of 0.28, turn 2.5 lies at y = 0.14, on the side
    // opposite the start.
    for (float turn : Spaced(0, Turns, Turns * StepsPerTurn))
        coil.push_back({0.034f * std::cos(2 * Pi * turn), height * turn / Turns, 0.034f * std::sin(2 * Pi * turn)});
    return Tube(coil, 0.008f, 3)
        .Paint(Palette::Red)
        .Add(Rod({}, {0, height + 0.06f, 0}, 0.018f, 6).Paint(Palette::Iron));
}

}  // namespace

Shape Structure(const BodyStyle& style) {
    const Surface frontWell = style.HasHood() ? InnerMetal : Palette::Carpet;
    Shape structure =
        OnBothSides(WheelWell(style, style.axle, frontWell).Add(WheelWell(style, -style.axle, Palette::Carpet)));
    structure += Floors(style);
    if (style.cheap)
        return structure;

    // The limit keeps the firewall inside a body whose nose ends close to the cowl.
    const float firewall = Min(style.Cowl() + 0.13f, style.nose - 0.02f);
    const float side = style.halfWidth - 0.11f, between = style.axle - style.ArchRadius() - 0.01f;
    // The wide floor slab ends at sill + 0.027, so the carpet starts 0.001 above it.
    structure +=
        BoxBetween({-side, style.sill + 0.028f, -between}, {side, style.sill + 0.05f, between}).Paint(Palette::Carpet);
    // PaintWhere comes last because it replaces the metal on the face toward the cabin; the engine
    // side keeps its shading.
    structure += Bulkhead(style, firewall)
                     .Paint(InnerMetal)
                     .DarkenBelow(style.belt, 0.4f)
                     .PaintWhere(Palette::Carpet, [](Vec3, Vec3 normal) { return normal.z < -0.5f; });
    const float wall = style.WellWall() - 0.003f;
    // Covers the rear axle between the wells. The ball in RunningGear reaches wheelRadius + 0.08,
    // which leaves 0.02 below this top.
    const Vec3 axleHump(wall, style.wheelRadius + 0.1f, -between);
    structure += BoxBetween({-wall, style.sill + 0.03f, -style.axle - 0.14f}, axleHump, 0.02f).Paint(Palette::Carpet);
    if (style.HasTrunk())
        structure += Bulkhead(style, style.CabinEnd() + 0.04f).Paint(Palette::Carpet);
    return structure;
}

Shape RunningGear(const BodyStyle& style) {
    const float track = style.HalfTrack(), y = style.wheelRadius;
    // One right-hand corner is built at z = 0, mirrored across the car, moved to the front axle
    // and mirrored to the rear. The arms are mirrored fore and aft before that move, so they
    // straddle their own axle.
    Shape corner = Hub(style).Move(track, y, 0);
    corner += CoilSpring(0.28f).Move(style.WellWall() + 0.045f, y + 0.03f, 0);
    corner += Rod({0, y - 0.03f, 0}, {track - 0.03f, y, 0}, 0.035f).Paint(Palette::Iron);
    corner += Beam({style.WellWall() - 0.05f, y - 0.03f, 0.25f}, {track - 0.06f, y - 0.04f, 0}, {0.04f, 0.025f})
                  .MirrorCopyZ()
                  .Paint(Palette::Black);
    Shape gear = corner.MirrorCopyX().Move(0, 0, style.axle).MirrorCopyZ();
    // Added after the mirroring, so there is one ball, at the rear.
    return gear += Sphere(0.1f, 8).Move(0, y - 0.02f, -style.axle).Paint(Palette::Iron);
}

Shape EngineBayEquipment() {
    Shape bay = Box({0.07f, 0.07f, 1}, 0.01f).Move(0.36f, 0.33f, 1.38f).MirrorCopyX().Paint(InnerMetal.Shaded(0.6f));
    bay +=
        Box({0.06f, 0.1f, 0.08f}, 0.01f).Turn(0, 0, 35).Move(0.2f, 0.39f, 1.25f).MirrorCopyX().Paint(Palette::Rubber);
    bay += Box({0.72f, 0.06f, 0.08f}, 0.01f).Move(0, 0.365f, 1.78f).Paint(InnerMetal.Shaded(0.7f));

    Shape strutTop = Cylinder(0.075f, 0.08f, 12, 0.015f).Paint(InnerMetal);
    strutTop += Cylinder(0.014f, 0.11f, 6).Paint(Palette::Steel);
    bay += strutTop.Move(0.59f, 0.73f, 1.25f).MirrorCopyX();

    Shape batteryTray = Box({0.27f, 0.015f, 0.19f}, 0.004f).Add(Box({0.05f, 0.22f, 0.1f}), {0, -0.11f, 0});
    bay += batteryTray.Move(0.47f, 0.572f, 1.77f).Paint(Palette::Black);
    bay += Tube(Spline({{0.55f, 0.785f, 1.73f}, {0.6f, 0.79f, 1.6f}, {0.66f, 0.76f, 1.4f}, {0.675f, 0.8f, 0.87f}}, 3),
                0.007f, 5)
               .Paint(Palette::Red);
    bay += Tube(Spline({{0.39f, 0.785f, 1.73f}, {0.38f, 0.72f, 1.64f}, {0.5f, 0.55f, 1.52f}}, 3), 0.007f, 5)
               .Paint(Palette::Black);

    // The shading height is local to the box, which spans -0.1 to 0.1 here. After the move to y =
    // 0.65 the whole bottle would be above 0.05.
    Shape washer = Box({0.15f, 0.2f, 0.13f}, 0.03f).Paint(Palette::White).DarkenBelow(0.05f, 0.6f);
    washer += Cylinder(0.025f, 0.03f, 8).Move(0, 0.11f, 0).Paint(Palette::Blue);
    bay += washer.Add(Box({0.05f, 0.22f, 0.08f}).Paint(Palette::Black), {0, -0.2f, 0}).Move(-0.5f, 0.65f, 1.78f);

    Shape brakeCylinder = Rod({}, {0, 0, 0.07f}, 0.085f, 14, 0.02f).Paint(Palette::Black);
    brakeCylinder += Rod({}, {0, 0, 0.19f}, 0.022f).Paint(Palette::Aluminium);
    brakeCylinder += Cylinder(0.03f, 0.06f, 8, 0.006f).Move(0, 0.05f, 0.13f).Paint(Palette::Paper);
    brakeCylinder += Cylinder(0.022f, 0.016f, 8).Move(0, 0.085f, 0.13f).Paint(Palette::Yellow);
    bay += brakeCylinder.Move(-0.43f, 0.76f, 0.86f);

    bay += Box({0.16f, 0.08f, 0.05f}, 0.01f).Move(0.4f, 0.8f, 0.88f).Paint(Palette::Black);
    bay +=
        Tube(Spline({{-0.66f, 0.87f, 0.87f}, {-0.2f, 0.88f, 0.872f}, {0.15f, 0.84f, 0.872f}, {0.33f, 0.8f, 0.875f}}, 3),
             0.01f, 5)
            .Paint(Palette::Rubber);
    bay += Lathe({{0.15f, 0}, {0.15f, 0.06f}, {0.13f, 0.06f}}, 14)
               .Turn(90, 0, 0)
               .Move(0, 0.47f, 0.86f)
               .Paint(Palette::Aluminium);
    bay += Rod({0, 0.47f, 0.86f}, {0, 0.47f, 0.88f}, 0.135f, 14).Paint(Palette::Underseal);
    return bay += Rod({0, 0.47f, 0.86f}, {0, 0.47f, 0.97f}, 0.014f, 6).Paint(Palette::Steel);
}

/// Folded out and stood against the rear bulkhead, its foot on the floor at the origin.
Shape WarningTriangle() {
    constexpr float Side = 0.34f, Bar = 0.032f;
    // The distance from the centre of an equilateral triangle to the middle of a side, about 0.098
    // here.
    const float inner = Side / (2 * std::sqrt(3.f));
    Shape triangle;
    for (float angle : {-90.f, 30.f, 150.f}) {
        const float turn = glm::radians(angle);
        triangle +=
            Box({Side, Bar, 0.012f}).Turn(0, 0, angle + 90).Move(inner * std::cos(turn), inner * std::sin(turn), 0);
    }
    // Lifting first puts the lower edge at y = 0, so the tilt pivots about the foot rather than
    // the centre.
    return triangle.Move(0, inner + Bar / 2, 0).Turn(8, 0, 0).Paint(Palette::Red);
}

/// A rubber liner over the trunk floor, ribbed fore and aft, with a raised lip behind and at the sides, and turned up
/// the bulkhead in front.
Shape TrunkLiner() {
    constexpr Surface Liner = Coat(0x33312e);
    constexpr Surface Raised = Coat(0x4a4641);
    constexpr float Top = 0.466f, Rear = -2.185f, Arches = -1.65f;
    Shape liner = BoxBetween({-0.65f, 0.44f, Rear}, {0.65f, Top, Arches}).Paint(Liner);
    // Ahead of Arches the liner narrows to pass between the wheel wells; the side lips below stop
    // there too.
    liner += BoxBetween({-0.515f, 0.44f, Arches}, {0.515f, Top, -1.41f}).Paint(Liner);
    for (int rib = -5; rib <= 5; ++rib)
        liner += BoxBetween({rib * 0.095f - 0.011f, Top, Rear + 0.06f}, {rib * 0.095f + 0.011f, Top + 0.006f, -1.45f})
                     .Paint(Raised);
    liner += BoxBetween({-0.5f, Top, -1.44f}, {0.5f, 0.76f, -1.425f}).Paint(Liner);
    for (float y : {0.56f, 0.64f, 0.72f})
        liner += BoxBetween({-0.48f, y - 0.011f, -1.446f}, {0.48f, y + 0.011f, -1.44f}).Paint(Raised);
    liner += BoxBetween({-0.65f, Top, Rear}, {0.65f, Top + 0.025f, Rear + 0.03f}).Paint(Liner);
    return liner += BoxBetween({0.62f, Top, Rear}, {0.65f, Top + 0.025f, Arches}).Paint(Liner).MirrorCopyX();
}

Shape TrunkEquipment() {
    Shape trunk = TrunkLiner();
    // Heights follow from the liner: the triangle stands on the ribs at 0.466 + 0.006, and the
    // box, 0.14 high and centred at 0.536, rests at 0.466. A change to Top must be carried over
    // here.
    trunk += WarningTriangle().Move(0.3f, 0.472f, -1.485f);
    trunk += Box({0.34f, 0.14f, 0.15f}, 0.012f).Move(-0.26f, 0.536f, -1.54f).Paint(Palette::Red);
    trunk += Box({0.12f, 0.015f, 0.02f}, 0.005f).Move(-0.26f, 0.612f, -1.54f).Paint(Palette::Steel);
    return trunk += Rod({0.02f, 0.53f, -1.54f}, {0.46f, 0.53f, -1.56f}, 0.065f, 10, 0.015f).Paint(Coat(0x51694f));
}

}  // namespace Tavrin::Models::Chassis
