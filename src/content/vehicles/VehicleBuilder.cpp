/*
 * Turns an empty object into a four-wheeled vehicle that drives. BuildVehicle adds the parts,
 * gives them their starting values and lets the description's JSON files write over those. Only
 * then does it make the wheels and link the drivetrain, since these steps build on the finished
 * figures. The parts pass through the steps as one Parts value, whose references point at
 * components on the root and its children. Output travels by events, from engine to clutch to
 * gearbox to one or two differentials.
 */
#include "content/vehicles/VehicleBuilder.h"

#include "content/models/CarLayout.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/storage/AssetFiles.h"
#include "vehicle/aids/Zelk_AeroDynamics.h"
#include "vehicle/aids/Zelk_Input.h"
#include "vehicle/aids/Zelk_Stability.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_OtherAddons.h"
#include "vehicle/core/Zelk_Settings.h"
#include "vehicle/drivetrain/Zelk_Axle.h"
#include "vehicle/drivetrain/Zelk_Axles.h"
#include "vehicle/drivetrain/Zelk_Clutch.h"
#include "vehicle/drivetrain/Zelk_Engine.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"

using namespace engine;

namespace Tavrin::Content {
namespace {

/// The parts under the names that a file of figures gives them.
struct Parts {
    // Being references, these write straight into the components, so nothing read into a Parts
    // value needs copying back. Only `suspension` is held here, and AddWheel carries it over to
    // the colliders.
    Rigidbody& body;
    Zelk_Input& input;
    Zelk_Engine& engine;
    Zelk_Clutch& clutch;
    Zelk_Gearbox& gearbox;
    Zelk_Axle& frontAxle;
    Zelk_Axle& rearAxle;
    Zelk_Stability& stability;
    Zelk_AeroDynamics& aerodynamics;
    std::optional<SuspensionSpring> suspension;  ///< for every wheel, in place of the family's
    // These names are the keys in the files of figures, so renaming a field here means renaming it
    // in the JSON too.
    FIELDS(Parts, body, input, engine, clutch, gearbox, frontAxle, rearAxle, stability, aerodynamics, suspension)
};

template <class Part>
Part& AddOnChild(Object& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<Part>();
}

Parts AddParts(Object& root) {
    // Made first, because both axles hang under it and not under the root. The initialisers below
    // run in the order written, and `suspension` stays empty until a file sets it.
    Object& axles = AddOnChild<Zelk_Axles>(root, "Axles").Owner();
    return {.body = root.Add<Rigidbody>(),
            .input = AddOnChild<Zelk_Input>(root, "Inputs"),
            .engine = AddOnChild<Zelk_Engine>(root, "Engine"),
            .clutch = AddOnChild<Zelk_Clutch>(root, "Clutch"),
            .gearbox = AddOnChild<Zelk_Gearbox>(root, "Gearbox"),
            .frontAxle = AddOnChild<Zelk_Axle>(axles, "Front Axle"),
            .rearAxle = AddOnChild<Zelk_Axle>(axles, "Rear Axle"),
            .stability = AddOnChild<Zelk_Stability>(root, "Stability"),
            .aerodynamics = AddOnChild<Zelk_AeroDynamics>(root, "Aerodynamics")};
}

/// What every vehicle starts from, before its figures.
void SetUpParts(Parts& parts, const VehicleDescription& description, const Zelk_Settings& settings) {
    // Runs before the figures are read, so a file can replace what is set on a part here.
    parts.body.mass = description.mass;
    parts.body.maxAngularVelocity = settings.maxAngularVelocity;
    parts.body.interpolation = Interpolation::Interpolate;
    parts.body.SetCenterOfMass(description.centerOfMass);
    parts.aerodynamics.com = parts.aerodynamics.Owner().AddChild("COM", description.centerOfMass);
    parts.aerodynamics.autoReset = settings.autoReset;
    // Which axle is driven is not decided here: AddDifferential sets isPower.
    parts.frontAxle.isSteer = parts.frontAxle.isBrake = true;
    parts.rearAxle.isHandbrake = parts.rearAxle.isBrake = true;
}

// A wheel is two objects: a model at the hub under `models`, and a collider under its axle. The
// axle is told of both, and the collider of its model.
Zelk_WheelCollider& AddWheel(const Parts& parts, Object& models, const VehicleDescription& description,
                             WheelPlace place) {
    const bool front = place == WheelPlace::FrontLeft || place == WheelPlace::FrontRight;
    const bool left = place == WheelPlace::FrontLeft || place == WheelPlace::RearLeft;
    // Left is negative x. A track of 1.4 puts the hubs at -0.7 and 0.7.
    const Vec3 hub((left ? -0.5f : 0.5f) * description.track, description.hubHeight,
                   front ? description.frontAxle : description.rearAxle);

    Object& model = models.AddChild("Model " + ToText(place), hub);
    // Calling an empty std::function throws, and a description may leave this one empty.
    if (description.dressWheel)
        description.dressWheel(model, place);

    Zelk_Axle& axle = front ? parts.frontAxle : parts.rearAxle;
    auto& wheel = AddOnChild<Zelk_WheelCollider>(axle.Owner(), "Wheel " + ToText(place));
    wheel.wheelModel = model;
    wheel.width = description.wheelWidth;
    // Front minus rear, since z points forwards: 1.25 - (-1.25) = 2.5.
    wheel.wheelbase = description.frontAxle - description.rearAxle;
    wheel.trackWidth = description.track;
    (left ? axle.leftWheelCollider : axle.rightWheelCollider) = wheel;
    (left ? axle.leftWheelModel : axle.rightWheelModel) = model;

    WheelCollider& collider = wheel.SetUpCollider();
    collider.radius = description.wheelRadius;
    // Without a suspension in the figures the collider keeps the spring it has. This comes before
    // the drop is worked out, which depends on the spring's target.
    collider.suspensionSpring = parts.suspension.value_or(collider.suspensionSpring);
    // How far the wheel hangs below its collider at rest. With a suspension distance of 0.2 and a
    // target of 0.5 it is 0.2 * (1 - 0.5) = 0.1, so the collider goes 0.1 above the hub and the
    // resting wheel lines up with its model.
    const float restingDrop = collider.suspensionDistance * (1 - collider.suspensionSpring.targetPosition);
    wheel.Owner().SetLocalPosition(hub + Axis::Up * restingDrop);
    return wheel;
}

// Called once for each driven axle. With Drive::All the gearbox's event gets two listeners, one
// per differential.
void AddDifferential(Object& root, Zelk_Gearbox& gearbox, Zelk_Axle& axle) {
    auto& differential = AddOnChild<Zelk_Differential>(root, axle.Name() + " Differential");
    differential.connectedAxle = axle;
    axle.isPower = true;
    gearbox.outputEvent.Author(differential, &Zelk_Differential::ReceiveOutput);
}

void ConnectDrivetrain(Object& root, Parts& parts, Drive drive) {
    parts.engine.outputEvent.Author(parts.clutch, &Zelk_Clutch::ReceiveOutput);
    parts.clutch.outputEvent.Author(parts.gearbox, &Zelk_Gearbox::ReceiveOutput);
    // Both tests are exclusions, so Drive::All passes the two of them, while Rear and Front pass
    // one each.
    if (drive != Drive::Rear)
        AddDifferential(root, parts.gearbox, parts.frontAxle);
    if (drive != Drive::Front)
        AddDifferential(root, parts.gearbox, parts.rearAxle);
    // Left until the figures are in and the differentials are connected.
    parts.engine.CheckAndCreateNMCurve();
    parts.engine.UpdateMaximumSpeed();
}

}  // namespace

Collider& AddHull(Object& root, const std::vector<Bounds>& boxes, std::shared_ptr<PhysicsMaterial> material) {
    auto corners = std::make_shared<Mesh>();
    for (const Bounds& box : boxes) {
        // The three bits of the number choose min or max for x, y and z. Corner 5 is binary 101:
        // max x, min y, max z.
        for (int corner = 0; corner < 8; ++corner)
            corners->vertices.push_back(glm::mix(box.min, box.max, glm::bvec3(corner & 1, corner & 2, corner & 4)));
    }
    corners->RecalculateBounds();

    auto& hull = AddOnChild<MeshCollider>(root, "Hull");
    // The mesh has points but no triangles, so it can serve only as a convex shape. The collider
    // is told so before it gets the mesh.
    hull.SetConvex(true);
    hull.SetSharedMesh(corners);
    hull.SetMaterial(std::move(material));
    return hull;
}

VehicleDescription DescribeVehicle(const Models::CarLayout& layout, std::vector<std::string> figures) {
    // The names rely on the layout listing its wheels in WheelPlace order. Axle positions come
    // from the left wheels, and track and hub height from the front, so the layout is taken to be
    // symmetrical. The drive and dressWheel keep their defaults.
    const auto& [frontLeft, frontRight, rearLeft, rearRight] = layout.wheels;
    return {.figures = std::move(figures),
            .mass = layout.mass,
            .centerOfMass = layout.centerOfMass,
            .frontAxle = frontLeft.z,
            .rearAxle = rearLeft.z,
            .track = frontRight.x - frontLeft.x,
            .hubHeight = frontLeft.y,
            .wheelRadius = layout.wheelRadius,
            .wheelWidth = layout.wheelWidth,
            .hull = layout.hull};
}

BuiltVehicle BuildVehicle(Object& root, const VehicleDescription& description) {
    const Zelk_Settings* settings = Zelk_Settings::Instance();
    // Checked before anything is added, so a failure leaves the root as it was.
    if (!settings)
        throw std::logic_error("The vehicle " + root.Name() + " cannot be built without the resource Zelk_Settings");
    if (settings->setLayers)
        root.SetLayer(Layers::Find(settings->ZelkLayer));

    auto& car = root.Add<Zelk_CarController>();
    Parts parts = AddParts(root);
    SetUpParts(parts, description, *settings);
    // A later file wins: a mass of 1200 in the first and 1350 in the second ends as 1350. The
    // wheels have to wait for this, as AddWheel reads the suspension.
    for (const std::string& file : description.figures)
        AssetFiles::ReadInto(file, parts);

    Object& models = root.AddChild("Wheel Models");
    std::array<Zelk_WheelCollider*, 4> wheels{};
    // The index is cast to a WheelPlace, so the array must stay as long as the enum and in its
    // order.
    for (std::size_t place = 0; place < wheels.size(); ++place)
        wheels[place] = &AddWheel(parts, models, description, WheelPlace(place));
    ConnectDrivetrain(root, parts, description.drive);

    return {.car = car,
            .hull = AddHull(root, description.hull, settings->vehicleColliderMaterial),
            .wheels = wheels,
            .addons = AddOnChild<Zelk_OtherAddons>(root, "Addons").Owner()};
}

}  // namespace Tavrin::Content
