/*
 * Builds a two-wheeled trailer on a given root and puts the matching hitch on a car. Both ends
 * carry a Zelk_TrailerAttacher with its own trigger box, one at the trailer's coupling and one at
 * the car's hitch. BuildTrailer adds the rigidbody first, since the joint and the wheel colliders
 * act on it, and then gives the controller its wheels, centre of mass, leg and attacher.
 */
#include "content/vehicles/TrailerVehicle.h"

#include "content/GameLayers.h"
#include "content/models/TrailerModel.h"
#include "engine/physics/Colliders.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/effects/Zelk_Light.h"
#include "vehicle/trailer/Zelk_TrailerAttacher.h"
#include "vehicle/trailer/Zelk_TrailerController.h"

using namespace engine;
using Tavrin::Models::TrailerModel;

namespace Tavrin::Content {
namespace {

constexpr float Travel = 0.16f;  ///< of the suspension, in metres

// Changes the layer of the attacher's whole object, so the attacher needs an object of its own. On
// this layer the trigger does not get in the way of ordinary raycasts.
void MakeTrigger(Zelk_TrailerAttacher& attacher, Vec3 size) {
    attacher.Owner().SetLayer(Layers::IgnoreRaycast);
    attacher.trigger = AddBoxCollider(attacher.Owner(), size);
    attacher.trigger->SetTrigger(true);
}

void AddBody(Object& root) {
    auto& body = root.Add<Rigidbody>();
    body.mass = 400;
    body.linearDamping = 0.025f;
    body.angularDamping = 0.5f;
    body.interpolation = Interpolation::Interpolate;
    AddBoxCollider(root, TrailerModel::Hull.Size(), TrailerModel::Hull.Center());
    root.AddChild("Shadow").Add<BlobShadow>().size = {1.6f, 2.2f};
}

// A coupled joint hangs from the car at the height of the car's origin, which is on the ground.
void AddJoint(Object& root) {
    auto& joint = root.Add<ConfigurableJoint>();
    joint.anchor = Flat(TrailerModel::Coupling);
    joint.SetMotions(JointMotion::Locked);
    // The trailer may pitch by 20 degrees either way against the car and roll by 10, and it swings
    // freely about the vertical axis to follow through bends.
    joint.angularXMotion = joint.angularZMotion = JointMotion::Limited;
    joint.angularYMotion = JointMotion::Free;
    joint.lowAngularXLimit.limit = -20;
    joint.highAngularXLimit.limit = 20;
    joint.angularZLimit.limit = 10;
}

// The side, 0 or 1, picks both the hub and the wheel model, so the two arrays must share one
// order.
Zelk_TrailerController::TrailerWheel AddWheel(Object& root, int side) {
    const Vec3 hub = TrailerModel::Wheels[side];
    // Mounted half the travel, 0.08 m, above the hub, so that a wheel resting in mid-travel lines
    // up with its model.
    auto& wheel = root.AddChild("Wheel Collider", hub + Axis::Up * (Travel / 2)).Add<WheelCollider>();
    wheel.radius = TrailerModel::WheelRadius;
    wheel.suspensionDistance = Travel;
    wheel.suspensionSpring = {.spring = 30000, .damper = 2500};
    return {.wheelCollider = wheel,
            .wheelModel = AddModel(root, "Wheel", Models::Trailer().wheel[side], {hub}).Owner()};
}

Object& AddLeg(Object& root) {
    Object& leg = AddModel(root, "Leg", Models::Trailer().leg, {TrailerModel::LegTop}).Owner();
    const float length = TrailerModel::LegTop.y;
    // The leg's origin is its top, so the box is centred half a length below: a top at 0.6 m gives
    // a centre 0.3 m down and a box that just reaches the ground.
    AddBoxCollider(leg, {0.15f, length, 0.15f}, Axis::Down * (length / 2));
    return leg;
}

// A single light in the middle, 0.2 m behind the lenses, serves both sides; the lenses themselves
// glow through their slot in the body's material list.
void AddLamp(MeshRenderer& body, Zelk_Light::LightType type, Models::Finish lens, Color color) {
    Object& object =
        body.Owner().AddChild(ToText(type), {0, TrailerModel::TailLamp.y, TrailerModel::TailLamp.z - 0.2f});
    auto& light = object.Add<Light>();
    light.color = color;
    light.range = 1.5f;
    auto& lamp = object.Add<Zelk_Light>();
    lamp.lightType = type;
    lamp.lens = {.emissiveRenderer = body,
                 .emissiveMaterialIndex = Models::Trailer().body.SlotOf(lens),
                 .emissiveColor = color * 2};
}

void AddLamps(MeshRenderer& body) {
    using enum Zelk_Light::LightType;
    constexpr Color Red{1, 0.1f, 0.05f};
    constexpr Color Amber{1, 0.5f, 0};
    // Darker than the brake lamp's red, so that braking still stands out while the tail lamps are
    // lit.
    AddLamp(body, Taillight, Models::Finish::TailLamp, Red.Shaded(0.5f));
    AddLamp(body, Brakelight, Models::Finish::BrakeLamp, Red);
    AddLamp(body, IndicatorLeftLight, Models::Finish::LeftIndicator, Amber);
    AddLamp(body, IndicatorRightLight, Models::Finish::RightIndicator, Amber);
}

}  // namespace

Zelk_TrailerController& BuildTrailer(Object& root) {
    root.SetLayer(GameLayers::Vehicle);
    AddBody(root);
    AddJoint(root);
    AddLamps(AddModel(root, "Body", Models::Trailer().body));

    auto& trailer = root.Add<Zelk_TrailerController>();
    trailer.trailerWheels = {AddWheel(root, 0), AddWheel(root, 1)};
    trailer.COM = root.AddChild("COM", {0, 0.5f, 0.2f});
    trailer.legs = AddLeg(root);
    trailer.attacher = root.AddChild("Zelk_TrailerAttacher", TrailerModel::Coupling).Add<Zelk_TrailerAttacher>();
    // With the hitch's box from AddHitch, 0.2 m wide against 1 m here, the two triggers can meet
    // while the car is up to (1 + 0.2) / 2 = 0.6 m off to the side, if both stand straight.
    MakeTrigger(*trailer.attacher, {1, 0.5f, 0.1f});
    trailer.manualSetCameraDistanceAndHeight = true;
    trailer.TPSDistance = 10.5f;
    trailer.TPSHeight = 2.4f;
    return trailer;
}

void AddHitch(const BuiltVehicle& vehicle, Vec3 hitch) {
    auto& attacher = vehicle.AddAddon<Zelk_TrailerAttacher>("Hitch");
    attacher.Owner().SetLocalPosition(hitch);
    MakeTrigger(attacher, {0.2f, 0.75f, 0.1f});
}

}  // namespace Tavrin::Content
