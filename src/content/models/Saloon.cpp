/*
 * Describes the saloon as a fixed body plus a list of separate details, each with a model, a place
 * in the car, and the angles at which it lies and is shown. The Add functions take shapes in car
 * space, and Fitted or Spinning completes each detail with its size and a model about its own
 * origin. The list, the layout and the models are each built on first use and kept, so callers
 * share them. Some lean on others: the wheels read Layout while the list is being built, and
 * SportCarburettor reads the finished list.
 */
#include "content/models/Saloon.h"

#include "content/models/Wheels.h"
#include "content/models/car/Cabin.h"
#include "content/models/car/Chassis.h"
#include "content/models/car/EngineParts.h"
#include "content/models/car/Fittings.h"
#include "content/models/car/Glasshouse.h"
#include "engine/geometry/Shapes.h"

#include <algorithm>
#include <stdexcept>

using namespace engine;
using namespace engine::Shapes;

namespace Tavrin::Models::Saloon {
namespace {

// The default body style, shared by the body and the details so that their edges and slots line
// up.
const BodyStyle Style;

// These three ids are constants because other details name them as parents, and the spellings have
// to match.
constexpr const char* Block = "Engine Block";
constexpr const char* Head = "Cylinder Head";
constexpr const char* Radiator = "Radiator";

// The short reach keeps the shading to narrow gaps and inner corners.
constexpr Occlusion Crevices{.reach = 0.06f, .strength = 0.5f};

/// From each distance on, in metres, detail finer than the cell merges. Merged vertices crease glossy paint, so the
/// outside keeps its detail as far as the camera that follows the car stays; a lower quality reaches less far, and
/// at the lowest without a GPU the followed car merges, where its picture is too coarse to show the creases.
constexpr std::pair<float, float> OutsideCells[] = {{10, 0.02f}, {20, 0.04f}};
/// What the shut body hides, or shows only through its glass, is matte or small, and merges from nearer on: a cell
/// stays under two pixels at the default quality, where the same detail lying loose on a bench would show.
constexpr std::pair<float, float> InsideCells[] = {{6, 0.02f}, {12, 0.04f}};
/// The front plate's lettering is the first detail that a cell merges, so the bumper that carries it keeps its form
/// twice as far: from nearer on, the picture would still be fine enough to read it.
constexpr std::pair<float, float> PlateCells[] = {{20, 0.02f}, {40, 0.04f}};

/// Turns a detail about its upright, and then tips its top toward the viewer.
Vec3 Seen(float yaw, float tip) {
    // The right-hand rotation applies first, so the detail turns about its upright and is then
    // tipped about the viewer's own x axis. The other way round, the axis of the tip would turn
    // with the detail.
    return EulerAngles(Euler(-tip, 0, 0) * Euler(0, yaw, 0));
}

/// Completes a detail from its shape in car space: the slot lies at the shape's middle.
Detail Fitted(Detail detail, Shape shape, std::span<const std::pair<float, float>> distantCells = OutsideCells) {
    // The centre taken off the mesh goes into the slot, so the detail returns to where it was
    // modelled: a shape from x = 0.5 to 0.9 gets a slot at 0.7 and a mesh from -0.2 to 0.2. The
    // shape must therefore arrive in car space, already on its proper side. A position set by the
    // caller is overwritten.
    const Bounds extent = shape.Extent();
    detail.slot.position = extent.Center();
    detail.size = extent.Size();
    detail.model = Model(shape.Move(-extent.Center())).WithDistantForms(distantCells);
    return detail;
}

/// Completes a detail that spins about its own origin.
Detail Spinning(Detail detail, const Shape& shape,
                std::span<const std::pair<float, float>> distantCells = OutsideCells) {
    // The mesh is not centred, since its origin is the axis it turns about, and the caller has to
    // set the slot. The size is twice the longer reach on each axis: from -0.1 to 0.3 it is 0.6,
    // so a box about the origin still holds the whole mesh.
    const Bounds extent = shape.Extent();
    detail.size = 2.f * glm::max(-extent.min, extent.max);
    detail.model = Model(shape).WithDistantForms(distantCells);
    return detail;
}

void AddEngineBay(std::vector<Detail>& details) {
    const auto add = [&](Detail detail, Shape shape) {
        // Whatever goes through here starts out missing and counts as under the hood. Occlusion is
        // baked for each part alone, so a part shows no shade from a neighbour that may not be
        // there.
        detail.missingAtFirst = true;
        detail.underHood = true;
        details.push_back(Fitted(std::move(detail), shape.BakeOcclusion(Crevices), InsideCells));
    };
    // Each parent stands in the list ahead of the details that name it: block, head, carburettor,
    // air filter.
    add({.id = Block, .required = true, .mass = 40, .shownAngle = Seen(120, 32)}, EngineParts::Block());
    add({.id = Head, .parents = {Block}, .required = true, .mass = 14, .shownAngle = Seen(-65, 32)},
        EngineParts::CylinderHead());
    add({.id = Ids::Carburettor,
         .parents = {Head},
         .required = true,
         .category = Category::Engine,
         .mass = 3,
         .shownAngle = Seen(-125, 28)},
        EngineParts::Carburettor());
    add({.id = "Air Filter", .parents = {Ids::Carburettor}, .shownAngle = Seen(180, 35)}, EngineParts::AirFilter());
    add({.id = "Distributor",
         .parents = {Block, Head},
         .required = true,
         .mass = 2,
         .lyingAngle = {0, 0, 90},
         .shownAngle = {0, 80, -15}},
        EngineParts::Distributor());
    add({.id = Radiator, .required = true, .mass = 6, .lyingAngle = {90, 0, 0}, .shownAngle = {-12, 20, 0}},
        EngineParts::Radiator());
    add({.id = "Radiator Hose", .parents = {Radiator, Head}, .required = true, .mass = 0.5f, .shownAngle = {-60, 0, 0}},
        EngineParts::RadiatorHose());
    add({.id = Ids::Battery, .required = true, .category = Category::Battery, .mass = 12, .shownAngle = Seen(25, 25)},
        EngineParts::Battery());
}

void AddWheels(std::vector<Detail>& details) {
    const Shape right = WheelShape({.radius = Style.wheelRadius, .width = Style.wheelWidth});
    for (std::size_t i = 0; i < Ids::Wheels.size(); ++i) {
        // Ids and layout positions are matched by index, so the two arrays have to keep the same
        // order. Layout must not ask for Details in turn, since that list is still being built
        // here.
        const Vec3 center = Layout().wheels[i];
        // -1 on the left and 1 on the right. It mirrors the angles, the screws and the choice of
        // mesh together.
        const float out = Sign(center.x);
        Detail wheel{.id = Ids::Wheels[i],
                     .required = true,
                     .missingAtFirst = true,
                     .category = Category::Wheels,
                     .mass = 15,
                     .slot = {center, {}},
                     .lyingAngle = {0, 0, 90 * out},
                     .shownAngle = {0, 65 * out, 0}};
        // Four screws on a circle of radius 0.06. The circle's two coordinates become y and z,
        // because the wheel spins about x, and the first argument sets them 0.1 toward the
        // outside.
        for (Vec2 screw : Circle(0.06f, 4))
            wheel.screws.emplace_back(0.1f * out, screw);
        details.push_back(Spinning(wheel, OnSide(out < 0 ? Side::Left : Side::Right, right)));
    }
}

void AddCabin(std::vector<Detail>& details) {
    const Cabin cabin(Style);
    // Modelled on the right and baked once; the driver's seat is the mirrored copy with the same
    // shading.
    const Shape seat = cabin.FrontSeat().BakeOcclusion(Crevices);
    const Vec3 facingViewer(10, 150, 0);
    details.push_back(Fitted({.id = "Driver Seat", .required = true, .mass = 12, .shownAngle = facingViewer},
                             OnSide(Side::Left, seat), InsideCells));
    details.push_back(Fitted({.id = "Passenger Seat", .mass = 12, .shownAngle = facingViewer}, seat, InsideCells));
    details.push_back(Fitted({.id = "Rear Seat", .mass = 18, .shownAngle = facingViewer},
                             cabin.RearSeat().BakeOcclusion(Crevices), InsideCells));
    // Takes its pose from the cabin and keeps its own origin, since the middle of its mesh need
    // not lie on the axis it turns about.
    details.push_back(Spinning({.id = Ids::SteeringWheel,
                                .required = true,
                                .mass = 2,
                                .slot = cabin.SteeringWheelPose(),
                                .lyingAngle = {90, 0, 0},
                                .shownAngle = {10, 15, 0}},
                               Cabin::SteeringWheel()));
}

void AddDoorsAndLids(std::vector<Detail>& details) {
    const Coachwork coachwork(Style);
    const auto addDoor = [&](const char* id, int bay, Side side) {
        const float out = side == Side::Left ? -1 : 1;
        // Door and hinge are modelled on the right, so `out` mirrors the hinge's x and the opening
        // angle. The hinge stays in car space, although Fitted moves the mesh to its middle.
        const Hinge hinge{coachwork.DoorHinge(bay) * Vec3(out, 1, 1), {0, -62 * out, 0}};
        // Of the four doors, only the driver's is required.
        details.push_back(Fitted({.id = id,
                                  .required = bay == 0 && side == Side::Left,
                                  .mass = 16,
                                  .hinge = hinge,
                                  .lyingAngle = {0, 0, 90 * out},
                                  .shownAngle = {0, 75 * out, 0}},
                                 OnSide(side, coachwork.Door(bay))));
    };
    addDoor(Ids::DriverDoor, 0, Side::Left);
    addDoor("Passenger Door", 0, Side::Right);
    addDoor("Rear Left Door", 1, Side::Left);
    addDoor("Rear Right Door", 1, Side::Right);
    // Of the doors and lids, only the hood starts out missing. It and the trunk lid open in
    // opposite senses about x.
    details.push_back(Fitted({.id = Ids::Hood,
                              .missingAtFirst = true,
                              .mass = 12,
                              .hinge = Hinge{coachwork.HoodHinge(), {-62, 0, 0}},
                              .shownAngle = Seen(160, 45)},
                             coachwork.Hood()));
    details.push_back(Fitted({.id = Ids::TrunkLid,
                              .mass = 8,
                              .hinge = Hinge{coachwork.TrunkHinge(), {72, 0, 0}},
                              .shownAngle = Seen(15, 45)},
                             coachwork.TrunkLid()));
}

void AddFittings(std::vector<Detail>& details) {
    const Fittings fittings(Style);
    for (Side side : {Side::Left, Side::Right}) {
        // The side's number picks the id, so the ids must be listed in the order of Side.
        details.push_back(Fitted({.id = Ids::Headlights[int(side)], .mass = 2, .shownAngle = {5, 160, 0}},
                                 OnSide(side, fittings.Headlight())));
        details.push_back(
            Fitted({.id = Ids::TailLights[int(side)], .lyingAngle = {90, 0, 0}, .shownAngle = {-10, 20, 0}},
                   OnSide(side, fittings.TailLight())));
    }
    details.push_back(
        Fitted({.id = "Front Bumper", .mass = 7, .shownAngle = Seen(145, 25)}, fittings.FrontBumper(), PlateCells));
    details.push_back(Fitted({.id = "Rear Bumper", .mass = 7, .shownAngle = Seen(35, 25)}, fittings.RearBumper()));
    details.push_back(Fitted({.id = "Exhaust", .mass = 6, .shownAngle = {0, 60, -35}}, fittings.Exhaust()));
}

/// A frame of thin boxes round the engine bay, the cabin and the trunk.
std::vector<Bounds> OpenHull() {
    // Each entry gives the lowest and highest corner in car space. Thin walls leave the room
    // between them empty, where one solid box would fill the engine bay, cabin and trunk.
    std::vector<Bounds> hull{
        {{-0.52f, 0.25f, -1.64f}, {0.52f, 0.3f, 1.64f}},    // floor
        {{-0.78f, 0.25f, -0.84f}, {0.78f, 0.32f, 0.84f}},   // sills
        {{-0.78f, 0.32f, 0.74f}, {0.78f, 0.93f, 0.85f}},    // firewall
        {{-0.76f, 0.34f, 1.88f}, {0.76f, 0.85f, 1.99f}},    // nose
        {{-0.76f, 0.34f, -2.19f}, {0.76f, 0.86f, -2.12f}},  // tail
        {{-0.56f, 0.36f, -2.12f}, {0.56f, 0.46f, -1.45f}},  // trunk floor
        {{-0.56f, 0.3f, -1.52f}, {0.56f, 0.93f, -1.4f}},    // rear bulkhead
        {{-0.58f, 1.4f, -1.08f}, {0.58f, 1.46f, 0.32f}},    // roof
    };
    const Bounds rightSide[] = {
        {{0.69f, 0.72f, 0.85f}, {0.8f, 0.9f, 1.9f}},       // front wing
        {{0.69f, 0.72f, -2.12f}, {0.8f, 0.9f, -1.14f}},    // rear wing
        {{0.69f, 0.34f, -2.12f}, {0.78f, 0.72f, -1.68f}},  // behind the rear wheel
        {{0.64f, 0.32f, -0.31f}, {0.7f, 1.2f, -0.25f}},    // door post
    };
    // Negating x in both corners would swap lowest and highest, so the mirrored box is rebuilt
    // from its centre and size. The front wing from 0.69 to 0.8 has its centre at 0.745 and gives
    // one from -0.8 to -0.69.
    for (const Bounds& box : rightSide)
        hull.insert(hull.end(), {box, Bounds::Around(box.Center() * Vec3(-1, 1, 1), box.Size())});
    return hull;
}

}  // namespace

float Detail::LyingHeight() const {
    // Turns a box of the detail's size to the lying angle and boxes it again along the axes. A
    // wheel that lies 90 degrees about z thus takes its height from its width, not its diameter.
    return Bounds::Around({}, size).Transformed(Compose({}, Euler(lyingAngle))).Extents().y;
}

const std::vector<Detail>& Details() {
    // The order of these calls is the order of the list. The vector does not change afterwards, so
    // references to its elements stay valid.
    static const std::vector<Detail> details = [] {
        std::vector<Detail> all;
        AddEngineBay(all);
        AddWheels(all);
        AddCabin(all);
        AddDoorsAndLids(all);
        AddFittings(all);
        return all;
    }();
    return details;
}

const Detail& DetailNamed(std::string_view id) {
    // Comparing with the end from a second call works because Details returns the same vector each
    // time. An unknown id throws, so a caller never gets an empty reference.
    const auto found = std::ranges::find(Details(), id, &Detail::id);
    if (found == Details().end())
        throw std::invalid_argument("The saloon has no detail named '" + std::string(id) + "'");
    return *found;
}

const CarLayout& Layout() {
    static const CarLayout layout = [] {
        CarLayout open = Fittings(Style).Layout();
        // Only the hull is replaced; the wheel positions and the rest stay as Fittings gives them.
        open.hull = OpenHull();
        return open;
    }();
    return layout;
}

const Model& Body() {
    // Joins only what is not a detail. Doors, seats, lights, bumpers and exhaust are left out, or
    // they would be drawn twice when fitted and would remain when taken off.
    static const Model body = Model(Coachwork(Style)
                                        .Shell()
                                        .Add(Glasshouse(Style).Shell())
                                        .Add(Fittings(Style).Fixed())
                                        .Add(Cabin(Style).Fixed())
                                        .Add(Chassis::Structure(Style))
                                        .Add(Chassis::RunningGear(Style)))
                                  .WithDistantForms(OutsideCells);
    return body;
}

const Model& BayEquipment() {
    static const Model bay = Model(Chassis::EngineBayEquipment()).WithDistantForms(OutsideCells);
    return bay;
}

const Model& TrunkEquipment() {
    static const Model trunk = Model(Chassis::TrunkEquipment()).WithDistantForms(OutsideCells);
    return trunk;
}

const Model& RearPlate() {
    // Has no distant forms, so its lettering does not merge at any distance.
    static const Model plate = Model(Fittings(Style).RearPlate());
    return plate;
}

void ShowBody(Object& car) {
    // Separate children let each piece be found by its name and hidden without touching the
    // others.
    AddModel(car, BodyName, Body());
    AddModel(car, RearPlateName, RearPlate());
    AddModel(car, BayEquipmentName, BayEquipment());
    AddModel(car, TrunkEquipmentName, TrunkEquipment());
}

const std::vector<Needle>& Needles() {
    static const std::vector<Needle> needles = Cabin(Style).Needles();
    return needles;
}

const Model& Stand() {
    static const Model stand = [] {
        constexpr float Collar = StandHeight * 0.68f;
        Shape legs = Beam({0.1f, 0.006f, 0}, {0.02f, Collar, 0}, {0.028f, 0.012f}, 0.003f);
        // The brace runs from the leg on the x axis to where the next leg stands a quarter turn
        // on, so the four copies that Ring makes close into a square.
        legs += Beam({0.085f, 0.03f, 0}, {0, 0.03f, 0.085f}, {0.006f, 0.02f});
        // The paint comes after Ring and Add, so it covers legs, braces and collar, while the post
        // and plate added later keep their own colours.
        legs.Ring(4).Add(Cylinder(0.03f, 0.06f, 8), {0, Collar - 0.02f, 0}).Paint(Palette::Red);
        legs += Rod({0, 0.06f, 0}, {0, StandHeight - 0.01f, 0}, 0.017f).Paint(Palette::Steel);
        // The plate is 0.016 thick and centred 0.008 below the top, so its upper face lies exactly
        // at StandHeight.
        return legs += Box({0.08f, 0.016f, 0.05f}, 0.004f).Move(0, StandHeight - 0.008f, 0).Paint(Palette::Black);
    }();
    return stand;
}

const Model& SportCarburettor() {
    // Shifted by the stock carburettor's slot and not by its own middle. The two differ in shape,
    // so centring this one on itself would set it off from where it was modelled once it sits in
    // that slot.
    static const Model model = Model(EngineParts::SportCarburettor().BakeOcclusion(Crevices).Move(
                                         -DetailNamed(Ids::Carburettor).slot.position))
                                   .WithDistantForms(InsideCells);
    return model;
}

}  // namespace Tavrin::Models::Saloon
