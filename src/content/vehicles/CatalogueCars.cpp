/*
 * Builds a full player's car under a given root object and registers one template for each
 * catalogue kind. BuildVehicle makes the running gear first; the drawn body, the loose panels and
 * the add-ons are then hung on the BuiltVehicle it returns. What is put below the "Body" child
 * leans with it, while panels and calipers hang on the car's own object. Damage is set up last,
 * because it lists the panels and lamps it finds under the car at that moment.
 */
#include "content/vehicles/CatalogueCars.h"

#include "content/models/Model.h"
#include "content/vehicles/TrailerVehicle.h"
#include "content/vehicles/VehicleCamera.h"
#include "content/vehicles/VehicleEffects.h"
#include "engine/geometry/Shapes.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "vehicle/aids/Zelk_FuelTank.h"
#include "vehicle/aids/Zelk_Nos.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/damage/Zelk_Damage.h"
#include "vehicle/damage/Zelk_DetachablePart.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"
#include "vehicle/effects/Zelk_BodyTilt.h"
#include "vehicle/effects/Zelk_Light.h"
#include "vehicle/effects/Zelk_WheelBlur.h"
#include "vehicle_control/input/Zelk_Recorder.h"

using namespace engine;

namespace Tavrin::Content {
namespace {

using Models::CarPanel;
using PartType = Zelk_DetachablePart::DetachablePartType;

// One mass serves hoods, doors and bumpers alike.
constexpr float PanelMass = 10;  ///< kg

// A kind without a case here still gets a part, as Other.
PartType PartTypeOf(CarPanel::Kind kind) {
    switch (kind) {
    case CarPanel::Kind::Hood:
        return PartType::Hood;
    case CarPanel::Kind::Trunk:
        return PartType::Trunk;
    case CarPanel::Kind::Door:
        return PartType::Door;
    case CarPanel::Kind::FrontBumper:
        return PartType::Bumper_F;
    case CarPanel::Kind::RearBumper:
        return PartType::Bumper_R;
    }
    return PartType::Other;
}

/// How a loose panel swings on its hinge: lids about x, doors about y, bumpers sag a little.
void Hinge(ConfigurableJoint& joint, const CarPanel& panel) {
    // Locked first, so that each case below only has to free the axes its panel turns about.
    joint.SetMotions(JointMotion::Locked);
    switch (panel.kind) {
    case CarPanel::Kind::Hood:
    case CarPanel::Kind::Trunk:
        joint.angularXMotion = JointMotion::Limited;
        // The sign of openAngle.x tells which way the lid opens, and the closed pose at 0 is the
        // other end of its travel. An angle of -60 gives limits of -60 and 0, and 60 gives 0 and
        // 60.
        joint.lowAngularXLimit.limit = Min(panel.openAngle.x, 0.f);
        joint.highAngularXLimit.limit = Max(panel.openAngle.x, 0.f);
        break;
    case CarPanel::Kind::Door:
        joint.angularYMotion = JointMotion::Limited;
        // This axis takes a single limit instead of a low and a high one, so the sign is dropped:
        // -70 and 70 both give 70.
        joint.angularYLimit.limit = Abs(panel.openAngle.y);
        break;
    case CarPanel::Kind::FrontBumper:
    case CarPanel::Kind::RearBumper:
        joint.angularXMotion = JointMotion::Limited;
        // Bumpers do not use openAngle. They may turn by 12 either way about x and by 8 about z.
        joint.lowAngularXLimit.limit = -12;
        joint.highAngularXLimit.limit = 12;
        joint.angularZMotion = JointMotion::Limited;
        joint.angularZLimit.limit = 8;
        break;
    }
}

/// A panel outside the leaning body: it follows the body through its part's constraint.
void AddPanel(const BuiltVehicle& vehicle, const CarPanel& panel) {
    // The child stands at the hinge, so its origin is the point that the panel hangs from and not
    // the panel's middle. This is why the collider below takes its centre from the mesh.
    Object& object = vehicle.car.Owner().AddChild(panel.name, panel.hinge);
    const MeshRenderer& shown = Models::AddModel(object, "Panel", panel.model);
    const Bounds bounds = shown.mesh->bounds;
    object.Add<BoxCollider>([&](BoxCollider& box) {
        box.SetCenter(bounds.Center());
        // Sheet panels can be almost flat, so no side of the box goes below 0.04: bounds of 1.2 by
        // 0.01 by 0.9 give a box of 1.2 by 0.04 by 0.9.
        box.SetSize(glm::max(bounds.Size(), Vec3(0.04f)));
    });
    auto& body = object.Add<Rigidbody>();
    body.mass = PanelMass;
    body.angularDamping = 0.05f;
    auto& joint = object.Add<ConfigurableJoint>();
    // The panel has a body of its own, and this ties it to the car's. The Rigidbody on the car's
    // object therefore has to exist before panels are added.
    joint.connectedBody = vehicle.car.Owner().Get<Rigidbody>();
    Hinge(joint, panel);
    auto& part = object.Add<Zelk_DetachablePart>();
    part.partType = PartTypeOf(panel.kind);
    // Doors and lids swing open as the car drives on.
    if (panel.kind == CarPanel::Kind::Door)
        part.addTorqueAfterLoose = {0, panel.hinge.x < 0 ? -2.f : 2.f, 0};
}

/// A small red clamp behind the top of each wheel.
void AddCalipers(const BuiltVehicle& vehicle, const Models::CarModel& model) {
    // One shape is made here and shown at all the wheels.
    const Shape clamp = Shapes::Box({0.05f, 0.12f, 0.16f}, 0.015f).Paint(Models::Palette::Red);
    for (Zelk_WheelCollider* wheel : vehicle.wheels) {
        const Vec3 hub = wheel->Owner().LocalPosition();
        const float inward = hub.x < 0 ? 1.f : -1.f;
        // The clamp sits 0.01 past the inner side of the wheel. For a wheel 0.2 wide with its hub
        // at x = -0.75, that is -0.75 + 0.1 + 0.01 = -0.64. The hub is read in the space of the
        // wheel's parent and used in the car's, so the two spaces have to coincide.
        const Vec3 at = hub + Vec3(inward * (model.layout.wheelWidth / 2 + 0.01f), 0.12f, -0.06f);
        // A child of the car and not of the wheel's model, so it does not take part in the model's
        // spin; the link to its wheel is wheelCollider.
        Object& caliper = vehicle.car.Owner().AddChild(wheel->Owner().Name() + " Caliper", at);
        Models::Show(caliper, clamp).castShadows = false;
        caliper.Add<Zelk_Caliper>().wheelCollider = wheel;
    }
}

/// Everything that a crash can dent is the shell and the panels; lamps break and wheels move.
void AddDamage(const BuiltVehicle& vehicle, Object& shell, const std::string& saveName) {
    auto& damage = vehicle.AddPart<Zelk_Damage>("Damage");
    damage.saveName = saveName;
    // The lists are filled by hand below, which leaves the cabin and the calipers out of the
    // meshes that dent.
    damage.automaticInstallation = false;
    // A crash at town speeds leaves a dent that shows, breaks the lamps and loosens the panels that it hits.
    damage.deformationMultiplier = 2;
    damage.partDamageMultiplier = 4;
    damage.lightDamageMultiplier = 3;
    // Dents catch the light as they should.
    damage.recalculateNormals = true;
    Object& root = vehicle.car.Owner();
    damage.meshFilters.emplace_back(shell.Get<MeshRenderer>());
    // Inactive ones are included, so a panel or lamp that happens to be switched off is still
    // listed.
    for (Zelk_DetachablePart* part : root.GetAllInChildren<Zelk_DetachablePart>(Inactive::Include)) {
        damage.parts.emplace_back(part);
        // The panel's mesh is on a child of the part's object, hence the search below it.
        for (MeshRenderer* shown : part->Owner().GetAllInChildren<MeshRenderer>(Inactive::Include))
            damage.meshFilters.emplace_back(shown);
    }
    for (Zelk_Light* lamp : root.GetAllInChildren<Zelk_Light>(Inactive::Include))
        damage.lights.emplace_back(lamp);
    for (Zelk_WheelCollider* wheel : vehicle.wheels)
        damage.wheels.emplace_back(wheel);
}

}  // namespace

// The result holds a reference to the model and one to the "Body" child of `root`, so its `body`
// is good only as long as that child exists.
CatalogueCar BuildCatalogueCar(Object& root, Models::CarKind kind, std::vector<std::string> figures) {
    const Models::CarModel& model = Models::CarModelOf(kind);
    VehicleDescription description = DescribeVehicle(model.layout, std::move(figures));
    description.dressWheel = [&](Object& wheel, WheelPlace place) {
        // The bool is used as an index: model.wheel holds the left wheel at 0 and the right one at
        // 1.
        const bool right = place == WheelPlace::FrontRight || place == WheelPlace::RearRight;
        Models::AddModel(wheel, "Tyre", model.wheel[right]);
    };
    const BuiltVehicle vehicle = BuildVehicle(root, description);

    // This object is the only tilt target given to Zelk_BodyTilt below, so whatever should lean
    // must be put under it.
    Object& body = root.AddChild("Body");
    Object& shell = Models::AddModel(body, "Shell", model.body).Owner();
    Object& cabin = Models::AddModel(body, "Cabin", model.cabin).Owner();
    for (const Models::CarLamp& lamp : model.lamps)
        Models::AddModel(body, "Lamp", lamp.model, {lamp.position});
    Object& steering = Models::AddModel(cabin, "Steering Wheel", model.steeringWheel, model.steeringWheelPose).Owner();
    for (const CarPanel& panel : model.panels)
        AddPanel(vehicle, panel);
    // The shadow takes the footprint alone: a car of 1.8 by 1.4 by 4.2 gets one of 1.8 by 4.2.
    const Vec3 size = model.layout.bounds.Size();
    BlobShadow& shadow = root.AddChild("Shadow", model.layout.centerOfMass).Add<BlobShadow>();
    shadow.size = {size.x, size.z};

    vehicle.AddAddon<Zelk_BodyTilt>("Body Tilt").tiltTargets = {body};
    AddCalipers(vehicle, model);
    AddCameraMounts(vehicle, model.layout);
    AddHitch(vehicle, model.layout.hitch);
    BringToLife(vehicle, model.layout);
    AddInstruments(vehicle, cabin, model.needles, &steering);
    vehicle.AddAddon<Zelk_WheelBlur>("Wheel Blur");
    vehicle.AddAddon<Zelk_FuelTank>("Fuel Tank");
    vehicle.AddAddon<Zelk_Nos>("Nitrous");
    vehicle.AddAddon<Zelk_Recorder>("Recorder");
    // Keep this last: a panel or lamp added afterwards would be missing from the damage lists. The
    // template's name doubles as the save name, so cars of one kind share it.
    AddDamage(vehicle, shell, CatalogueTemplate(kind));
    return {vehicle, model, body};
}

// Registration and the damage's save name both use this text, so a change here changes both.
std::string CatalogueTemplate(Models::CarKind kind) {
    return "Vehicles/Catalogue/" + std::string(ToText(kind));
}

void RegisterCatalogueTemplates() {
    // The kind is captured by value because the builder outlives the loop. No figures are passed,
    // so these templates all use the default saloon file.
    for (const Models::CarKind kind : CatalogueKinds)
        Resources::RegisterTemplate(CatalogueTemplate(kind), [kind](Object& root) { BuildCatalogueCar(root, kind); });
}

}  // namespace Tavrin::Content
