/*
 * Turns a car design into two finished forms: separate models for body, cabin, panels and lamps,
 * and one merged mesh with cheaper wheels. The helpers return shapes in car space, so both forms
 * draw on the same Shell, Ornaments, Underside and Panels; Build then shifts each panel to its
 * hinge, and TakeLamps shifts each lens to its centre. Paint faces get a material made for this
 * one model, while the other finishes keep the shared ones. CarModelOf keeps one result per kind,
 * so each request for a kind gets the same meshes and paint.
 */
#include "content/models/CarModel.h"

#include "content/models/car/Cabin.h"
#include "content/models/car/Chassis.h"
#include "content/models/car/Designs.h"
#include "content/models/car/EngineParts.h"
#include "content/models/car/Fittings.h"
#include "content/models/car/Glasshouse.h"

#include <map>

using namespace engine;

namespace Tavrin::Models {
namespace {

constexpr Finish LampKinds[] = {Finish::Headlamp,      Finish::TailLamp,       Finish::BrakeLamp, Finish::ReverseLamp,
                                Finish::LeftIndicator, Finish::RightIndicator, Finish::RedBeacon, Finish::BlueBeacon};

/// For racers and traffic: from each distance on, in metres, detail finer than the cell merges. A cell stays under
/// half a pixel at the medium quality.
constexpr std::pair<float, float> DistantCells[] = {{30, 0.05f}, {70, 0.12f}};

/// A panel that is still in car space.
struct LoosePanel {
    // Its model stays empty until Build makes it from `shape`.
    CarPanel panel;
    Shape shape;
};

// Splits a shape by finish: the wanted faces are returned and the rest stay behind in the
// argument. Both halves keep the full vertex list while faces are erased, so the face indices hold
// until the unused vertices go.
Shape TakeFinish(Shape& shape, Finish finish) {
    Shape taken = shape;
    std::erase_if(taken.faces, [&](const Shape::Face& face) { return Finish(face.material) != finish; });
    std::erase_if(shape.faces, [&](const Shape::Face& face) { return Finish(face.material) == finish; });
    shape.DropUnusedVertices();
    taken.DropUnusedVertices();
    return taken;
}

Shape InLivery(Shape panel, Color tint) {
    // TakeFinish removes the paint from `panel`, so adding the tinted copy puts each face back
    // once. Other finishes keep their vertex colours.
    const Shape paint = TakeFinish(panel, Finish::Paint).Tint(tint);
    return panel.Add(paint);
}

std::vector<LoosePanel> Panels(const CarDesign& design) {
    using Kind = CarPanel::Kind;
    const BodyStyle& style = design.body;
    const Coachwork coachwork(style);
    const Fittings fittings(style);
    std::vector<LoosePanel> panels;
    const auto add = [&](std::string name, Kind kind, Vec3 hinge, Vec3 openAngle, const Shape& shape) {
        panels.push_back({{std::move(name), kind, hinge, openAngle, {}}, InLivery(shape, design.panelTint)});
    };
    if (style.HasHood())
        add("Hood", Kind::Hood, coachwork.HoodHinge(), {-60, 0, 0}, coachwork.Hood());
    if (style.HasTrunk())
        add("Trunk Lid", Kind::Trunk, coachwork.TrunkHinge(), {70, 0, 0}, coachwork.TrunkLid());
    // Stops at the first bay that is not a door, so a door is built only if the bays ahead of it
    // are doors too.
    for (int bay = 0; bay < int(style.bays.size()) && style.bays[bay] == Bay::Door; ++bay) {
        const std::string row = bay == 0 ? "Front" : "Rear";
        const Shape door = coachwork.Door(bay);
        const Vec3 hinge = coachwork.DoorHinge(bay);
        // Door and hinge are modelled on the right; negating x and the angle makes the left one
        // its mirror image.
        add(row + " Left Door", Kind::Door, hinge * Vec3(-1, 1, 1), {0, 60, 0}, OnSide(Side::Left, door));
        add(row + " Right Door", Kind::Door, hinge, {0, -60, 0}, door);
    }
    const Shape front = fittings.FrontBumper(), rear = fittings.RearBumper();
    // A bumper has no hinge edge, so it pivots about its middle, with 8 degrees of tilt.
    add("Front Bumper", Kind::FrontBumper, front.Extent().Center(), {0, 0, 8}, front);
    add("Rear Bumper", Kind::RearBumper, rear.Extent().Center(), {0, 0, -8}, rear);
    return panels;
}

Shape Shell(const BodyStyle& style) {
    return Coachwork(style).Shell().Add(Glasshouse(style).Shell());
}

Shape Ornaments(const CarDesign& design) {
    const Fittings fittings(design.body);
    Shape ornaments =
        OnBothSides(fittings.Headlight().Add(fittings.TailLight())).Add(fittings.Fixed()).Add(fittings.RearPlate());
    return design.extras ? ornaments.Add(design.extras(design.body)) : ornaments;
}

Shape Underside(const BodyStyle& style) {
    return Chassis::Structure(style).Add(Fittings(style).Exhaust());
}

Shape Interior(const CarDesign& design) {
    const BodyStyle& style = design.body;
    const Cabin cabin(style);
    Shape interior = cabin.Fixed().Add(OnBothSides(cabin.FrontSeat()));
    if (design.hasRearSeat)
        interior += cabin.RearSeat();
    if (style.HasHood()) {
        const BodyStyle saloon;
        // The engine is placed to suit the default body, so it moves by the difference in hood
        // height and cowl. For the default body the shift is Min(0, 0.2) = 0. Forward it follows
        // the cowl, but at most 0.2 further than the nose moved: a cowl 0.5 ahead with a nose 0.1
        // ahead gives Min(0.5, 0.3) = 0.3.
        const Vec3 offset(0, style.belt - style.noseDrop - (saloon.belt - saloon.noseDrop),
                          Min(style.Cowl() - saloon.Cowl(), style.nose - saloon.nose + 0.2f));
        interior.Add(EngineParts::Summary(), offset);
    }
    return interior;
}

/// Moves every lens out of the shape, into a lamp of its own.
std::vector<CarLamp> TakeLamps(Shape& shape) {
    std::vector<CarLamp> lamps;
    for (Finish kind : LampKinds) {
        Shape right = TakeFinish(shape, kind);
        const auto isLeft = [](Vec3 center, Vec3) { return center.x < 0; };
        const auto isAhead = [](Vec3 center, Vec3) { return center.z > 0; };
        // Take leaves behind what it does not return, so after this `right` holds only the
        // right-hand faces, and below, `side` only the rear ones. One finish thus gives up to four
        // lamps.
        Shape left = right.Take(isLeft);
        for (Shape* side : {&left, &right}) {
            Shape front = side->Take(isAhead);
            for (Shape* lens : {&front, side}) {
                const Vec3 center = lens->Extent().Center();
                // A quarter without faces gives no lamp. The centre taken off the mesh is kept as
                // the position, so the two together put the lens back in its place.
                if (!lens->IsEmpty())
                    lamps.push_back({kind, center, lens->Move(-center)});
            }
        }
    }
    return lamps;
}

Shape CheapForm(CarDesign design) {
    // The design is a copy, so the flag does not reach the caller's. It has to be set before the
    // shapes below are built from the body.
    design.body.cheap = true;
    Shape whole = Shell(design.body).Add(Ornaments(design)).Add(Underside(design.body));
    for (const LoosePanel& loose : Panels(design))
        whole += loose.shape;
    // Each finish is a draw call.
    for (Shape::Face& face : whole.faces) {
        // Folding these two into Matte saves up to two slots, and the vertex colours stay as they
        // were.
        if (Finish(face.material) == Finish::Satin || Finish(face.material) == Finish::Metal)
            face.material = int(Finish::Matte);
    }
    return whole;
}

std::array<Model, 2> WheelPair(const CarDesign& design, bool cheap) {
    const Shape right = WheelShape({design.wheels, design.body.wheelRadius, design.body.wheelWidth, cheap});
    return {OnSide(Side::Left, right), right};
}

CarModel Build(const CarDesign& design) {
    const BodyStyle& style = design.body;
    const Cabin cabin(style);
    CarModel car{.layout = Fittings(style).Layout(), .paint = MakeCarPaint(design.paint)};
    car.layout.mass = design.mass;
    // Reads `car.paint` at each call, so the paint has to exist first. A model without Paint faces
    // comes back unchanged.
    const auto painted = [&](const Model& model) { return model.With(Finish::Paint, car.paint); };

    Shape ornaments = Ornaments(design);
    // Must come before the ornaments join the cabin, or each lens would be drawn there as well as
    // in its lamp.
    car.lamps = TakeLamps(ornaments);
    car.body = painted(Shell(style));
    car.cabin = painted(ornaments.Add(Interior(design)).Add(Underside(style)));
    for (auto& [panel, shape] : Panels(design)) {
        // With the hinge at the model's origin, turning the panel's object is enough to open it.
        panel.model = painted(shape.Move(-panel.hinge));
        car.panels.push_back(panel);
    }
    car.needles = cabin.Needles();
    car.steeringWheel = Cabin::SteeringWheel();
    car.steeringWheelPose = cabin.SteeringWheelPose();

    car.whole = painted(CheapForm(design)).WithDistantForms(DistantCells);
    car.wheel = WheelPair(design, false);
    car.cheapWheel = WheelPair(design, true);
    for (Model& wheel : car.cheapWheel)
        wheel = wheel.WithDistantForms(DistantCells);
    return car;
}

}  // namespace

const CarModel& CarModelOf(CarKind kind) {
    static std::map<CarKind, CarModel> models;
    // Checked first because the argument of `emplace` would run Build even for a kind already
    // stored. Adding to a std::map leaves its other elements in place, so references handed out
    // earlier stay valid.
    if (!models.contains(kind))
        models.emplace(kind, Build(DesignOf(kind)));
    return models.at(kind);
}

}  // namespace Tavrin::Models
