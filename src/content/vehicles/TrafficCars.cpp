/*
 * Makes a template for each kind of traffic vehicle from one row of figures and the matching car
 * model. RegisterTrafficResources hands the resource registry a builder for each row, and
 * TrafficTemplate later looks the result up by the same name, so registration has to come first.
 * The builder puts the body, hull, controller, wheels, bodywork, lamps and shadow on the root.
 * Sizes and mass come from the model's layout, while torque, speed, brakes and steering come from
 * the row.
 */
#include "content/vehicles/TrafficCars.h"

#include "content/GameLayers.h"
#include "content/models/CarModel.h"
#include "content/sounds/VehicleSounds.h"
#include "content/vehicles/VehicleBuilder.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/core/Zelk_Settings.h"
#include "vehicle_control/traffic/Mirn_Settings.h"

using namespace engine;

namespace Tavrin::Content {
namespace {

using Models::CarKind;
using Models::Finish;
using LightType = Mirn_CarController::LightType;
using VehicleType = Mirn_VehicleTypes::VehicleType;

/// What sets one kind apart from another.
struct TrafficFigures {
    const char* name;
    CarKind model;
    VehicleType type;
    float engineTorque;  ///< N m at the peak
    float maximumSpeed;  ///< km/h
    float brakeTorque;   ///< N m on each wheel at full brake
    float steerAngle;    ///< degrees at full lock
};

// Indexed by TrafficKind, so the rows must keep the order of that enum: TrafficKind::Van is 3 and
// reads the fourth row. A new kind needs its row at the same position.
constexpr TrafficFigures Kinds[] = {
    {"Traffic Hatchback", CarKind::Hatchback, VehicleType::Light, 170, 130, 900, 38},
    {"Traffic Coupe", CarKind::Coupe, VehicleType::Medium, 210, 150, 1000, 36},
    {"Traffic Saloon", CarKind::Saloon, VehicleType::Sedan, 200, 140, 1000, 36},
    {"Traffic Van", CarKind::Van, VehicleType::Van, 300, 120, 1400, 34},
    {"Traffic Bus", CarKind::Bus, VehicleType::Bus, 900, 90, 4000, 30},
};

/// Lamps that only light their lens stand in for every lamp but the headlamps, which light the road.
struct LampLook {
    LightType type;
    Finish lens;
    // Names a field of the layout rather than a position, so that one table serves the models of
    // all kinds.
    Vec3 Models::CarLayout::* place;
    float side;  ///< -1 left, 1 right
    float intensity;
    float range;  ///< metres; 0 lights only the lens
};

// A lens is lit through its material slot, so one entry does for all the lenses that share the
// slot. The headlamps take two entries because each side casts its own beam.
constexpr LampLook Lamps[] = {
    {LightType::Headlight, Finish::Headlamp, &Models::CarLayout::headlamp, -1, 2, 30},
    {LightType::Headlight, Finish::Headlamp, &Models::CarLayout::headlamp, 1, 2, 30},
    {LightType::Brake, Finish::BrakeLamp, &Models::CarLayout::brakeLamp, 1, 1.6f, 0},
    {LightType::Indicator_L, Finish::LeftIndicator, &Models::CarLayout::rearIndicator, -1, 1.6f, 0},
    {LightType::Indicator_R, Finish::RightIndicator, &Models::CarLayout::rearIndicator, 1, 1.6f, 0},
};

constexpr float SuspensionTravel = 0.2f;

// Relies on the order of the layout's wheels: the front pair first, and the right wheel at each
// odd index. Index 2 is thus the rear left wheel, which drives and brakes but does not steer. The
// controller's list keeps the same order.
void AddWheels(Mirn_CarController& car, const Models::CarModel& model) {
    Object& root = car.Owner();
    Object& models = root.AddChild("Wheel Models");
    Object& colliders = root.AddChild("Wheel Colliders");
    const Models::CarLayout& layout = model.layout;
    for (std::size_t i = 0; i < layout.wheels.size(); ++i) {
        const Vec3 hub = layout.wheels[i];
        const bool front = i < 2;
        const bool right = i % 2 == 1;
        Object& shown = models.AddChild("Wheel Model " + ToText(int(i)), hub);
        Models::Show(shown, model.cheapWheel[right]);

        Object& place = colliders.AddChild("Wheel " + ToText(int(i)));
        auto& collider = place.Add<WheelCollider>();
        collider.radius = layout.wheelRadius;
        // In proportion to the vehicle: one of 1200 kg gets wheels of 20 kg.
        collider.mass = layout.mass / 60;
        collider.suspensionDistance = SuspensionTravel;
        // The wheel hangs below its collider's object by the part of the travel that is left at
        // rest, so the object is mounted that much above the hub. With a target position of 0.5
        // this is 0.2 * 0.5 = 0.1 m, and the resting wheel sits at the hub. A change to the target
        // position has to come before this line.
        place.SetLocalPosition(hub + Axis::Up * (SuspensionTravel * (1 - collider.suspensionSpring.targetPosition)));
        car.wheels.push_back({.wheelModel = shown,
                              .wheelCollider = collider,
                              .isTraction = !front,
                              .isSteering = front,
                              .isBraking = true});
    }
}

void AddLamps(Mirn_CarController& car, const Models::CarModel& model, MeshRenderer& bodywork) {
    Object& lamps = car.Owner().AddChild("Lamps");
    for (const LampLook& look : Lamps) {
        // The side only flips x: a lamp at x = 0.7 in the layout goes to -0.7 for the left.
        const Vec3 place = model.layout.*look.place * Vec3(look.side, 1, 1);
        // Lamps ahead of the origin face forward and the others are turned round to face back.
        // Only the headlamps are tilted, by 6 degrees, to meet the road.
        Object& object = lamps.AddChild(ToText(look.type) + (look.side < 0 ? " Left" : " Right"), place,
                                        Euler(look.type == LightType::Headlight ? 6.f : 0.f, place.z > 0 ? 0 : 180, 0));
        auto& light = object.Add<Light>();
        light.kind = LightKind::Spot;
        light.color = Models::MaterialFor(look.lens)->emission;
        // Starts dark. The working intensity goes into the controller's entry below instead, and
        // the flare is likewise made with none.
        light.intensity = 0;
        light.range = look.range;
        light.spotAngle = 60;
        Mirn_CarController::Lights lamp{.light = light,
                                        .lightType = look.type,
                                        .intensity = look.intensity,
                                        .meshRenderer = bodywork,
                                        .materialIndex = model.whole.SlotOf(look.lens)};
        if (look.type == LightType::Headlight) {
            auto& flare = object.Add<LensFlare>();
            flare.size = 0.8f;
            flare.intensity = 0;
            lamp.flare = flare;
        }
        car.lights.push_back(lamp);
    }
}

// The order matters: the controller must exist before the wheels, paint and lamps are added to its
// lists, and the bodywork before the lamps, which refer to its renderer. The rigidbody comes
// before the wheel colliders, which need one above them to work.
void BuildTrafficCar(Object& root, const TrafficFigures& figures) {
    const Models::CarModel& model = Models::CarModelOf(figures.model);
    const Models::CarLayout& layout = model.layout;
    root.SetLayer(GameLayers::TrafficVehicle);

    auto& body = root.Add<Rigidbody>();
    body.mass = layout.mass;
    body.interpolation = Interpolation::Interpolate;
    AddHull(root, layout.hull, Zelk_Settings::Instance()->vehicleColliderMaterial);

    auto& car = root.Add<Mirn_CarController>();
    car.COM = root.AddChild("COM", layout.centerOfMass);
    car.vehicleType = figures.type;
    // These are signed coordinates from the root's origin, not lengths: rear, left and down take
    // the minimum corner and are negative when the origin lies inside the bounds.
    car.bounds = {.front = layout.bounds.max.z,
                  .rear = layout.bounds.min.z,
                  .left = layout.bounds.min.x,
                  .right = layout.bounds.max.x,
                  .up = layout.bounds.max.y,
                  .down = layout.bounds.min.y};
    car.engineTorque = figures.engineTorque;
    car.maximumSpeed = figures.maximumSpeed;
    car.brakeTorque = figures.brakeTorque;
    car.steerAngle = figures.steerAngle;
    car.CreateEngineCurve();
    // Just above wheel height: a wheel radius of 0.35 m puts the origin 0.6 m over the root.
    car.raycastOrigin = {0, layout.wheelRadius + 0.25f, 0};
    // Rays pass through whatever is on a layer left out here. The vehicles' own layer is included,
    // so that they notice each other.
    car.raycastLayermask = LayerMask::Of(GameLayers::TrafficVehicle) | LayerMask::Of(GameLayers::TrafficLight) |
                           LayerMask::Of(GameLayers::Vehicle) | LayerMask::Of(GameLayers::Car) |
                           LayerMask::Of(GameLayers::Player) | LayerMask::Of(GameLayers::NPC) |
                           LayerMask::Of(GameLayers::Prop) | LayerMask::Of(GameLayers::Obstacle);
    // A standing player is queued behind this long before the car backs out and passes.
    car.canTakeover = true;
    car.timeNeededToTakeover = 15;
    car.checkUpsideDown = true;
    car.canCrash = true;
    car.crashImpact = 5;
    car.disableAfterCrash = 12;

    const Zelk_Settings& settings = *Zelk_Settings::Instance();
    car.engineSoundOn = settings.engineLowClipOn;
    car.engineSoundOff = settings.engineLowClipOff;
    car.horn = HornSound();
    car.minAudioRadius = 6;
    car.maxAudioRadius = 70;
    car.minAudioVolume = 0.05f;
    car.maxAudioVolume = 0.3f;

    AddWheels(car, model);
    MeshRenderer& bodywork = Models::AddModel(root, "Bodywork", model.whole);
    // The slot is negative when the model has no paint material; such a vehicle gets no paint
    // entry and keeps its colours.
    if (const int paint = model.whole.SlotOf(Finish::Paint); paint >= 0)
        car.paints.push_back({.meshRenderer = bodywork, .materialIndex = paint});
    AddLamps(car, model, bodywork);
    const Vec3 size = layout.bounds.Size();
    root.AddChild("Shadow", layout.centerOfMass).Add<BlobShadow>().size = {size.x, size.z};
    // Its copies wait in the pool until the spawner places them.
    root.SetActive(false);
}

// Used both to register and to look up, so the two cannot drift apart. The van's is
// "Traffic/Traffic Van".
std::string TemplateName(TrafficKind kind) {
    return std::string("Traffic/") + Kinds[int(kind)].name;
}

std::shared_ptr<Mirn_Settings> MakeSettings() {
    return std::make_shared<Mirn_Settings>();
}

}  // namespace

// Throws when the template is not found, so callers never get a null; call it only after
// RegisterTrafficResources.
Mirn_CarController& TrafficTemplate(TrafficKind kind) {
    Object* root = Resources::LoadTemplate(TemplateName(kind));
    if (!root)
        throw std::logic_error("The traffic templates are not registered");
    return root->Require<Mirn_CarController>();
}

void RegisterTrafficResources() {
    Resources::Register<Mirn_Settings>("Mirn_Settings", MakeSettings);
    // The builder runs on first use, after this loop has ended, so it captures the index by value;
    // a reference would dangle by then.
    for (int kind = 0; kind < int(std::size(Kinds)); ++kind)
        Resources::RegisterTemplate(TemplateName(TrafficKind(kind)),
                                    [kind](Object& root) { BuildTrafficCar(root, Kinds[kind]); });
}

}  // namespace Tavrin::Content
