#include "content/workshop/WorkshopCar.h"

#include "content/GameLayers.h"
#include "content/vehicles/SaloonVehicle.h"
#include "content/vehicles/VehicleCamera.h"
#include "content/vehicles/VehicleEffects.h"
#include "content/workshop/MainCamera.h"
#include "content/workshop/SaloonDetails.h"
#include "content/workshop/SaloonSlots.h"
#include "driving_modes/core/Pelto_Player.h"
#include "engine/physics/Colliders.h"
#include "engine/render/BlobShadow.h"
#include "engine/storage/AssetFiles.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/drivetrain/Zelk_Engine.h"
#include "vehicle/effects/Zelk_Lights.h"
#include "vehicle_control/camera/Zelk_Camera.h"
#include "workshop/assembly/CarDoor.h"
#include "workshop/assembly/CarTrunk.h"
#include "workshop/assembly/DetachedDetailView.h"
#include "workshop/car/CameraRotator.h"
#include "workshop/car/CarActivationTrigger.h"
#include "workshop/car/CarDataUpdater.h"
#include "workshop/car/CarFreezeController.h"
#include "workshop/car/CarLightsController.h"

using namespace engine;

namespace Tavrin::Content {
namespace {

namespace Saloon = Models::Saloon;
using Models::Finish;

/// Puts the beams out with the engine, as the battery's lamps go out. A parked car may lose its battery or its lamps.
class IgnitionSwitch : public Component {
private:
    void OnFrame() override {
        auto& car = Owner().Require<Zelk_CarController>();
        if (Zelk_Lights* lights = car.Lights(); lights && !car.engineRunning) {
            lights->lowBeamHeadlights = lights->highBeamHeadlights = false;
            lights->indicatorsLeft = lights->indicatorsRight = lights->indicatorsAll = false;
        }
    }
};

void AddBody(Object& car) {
    Saloon::ShowBody(car);
    auto& shadow = car.Add<BlobShadow>();
    const Vec3 size = Saloon::Layout().bounds.Size();
    shadow.center = {0, 0.4f, Saloon::Layout().bounds.Center().z};
    shadow.size = {size.x, size.z};
}

/// While parked the body is open where the details go, and the look ray can find it.
Object& AddParkedColliders(Object& car) {
    Object& colliders = car.AddChild("Parked Colliders");
    colliders.SetLayer(GameLayers::Car);
    for (const Bounds& box : Saloon::Layout().hull)
        AddBoxCollider(colliders, box.Size(), box.Center());
    return colliders;
}

Car::CarActivationTrigger& AddEnterTrigger(Object& car) {
    Object& trigger = car.AddChild("Enter Trigger", {-1.4f, 1, -0.3f});
    AddBoxTrigger(trigger, {1.1f, 1.8f, 1.5f});
    return trigger.Add<Car::CarActivationTrigger>();
}

Car::CameraRotator& AddCabinCamera(Object& car) {
    // Tipped down far enough that the car's own dials show whole above the rev counter at the foot of the screen,
    // with the road still over the bonnet.
    constexpr float LookingDown = 11;
    Object& eye =
        car.AddChild("Driver's Eye", Saloon::Layout().driverEye, Euler(LookingDown, 0, 0)).AddChild("Cabin Camera");
    Camera& camera = MakeMainCamera(eye);
    camera.fieldOfView = 62;
    camera.nearClip = 0.06f;
    auto& rotator = eye.Add<Car::CameraRotator>();
    rotator._rotationTarget = eye;
    eye.SetActive(false);
    return rotator;
}

Zelk_Camera& AddChaseCamera(Object& car) {
    Object& rig = car.AddChild("Chase Camera");
    Zelk_Camera& chase = AddVehicleCamera(rig);
    AssetFiles::ReadInto("workshop/chase_camera.json", chase);
    chase.occlusionLayerMask = LayerMask::Of(Layers::Default) | LayerMask::Of(GameLayers::Obstacle);
    rig.SetActive(false);
    return chase;
}

void AddTrunk(Object& car) {
    auto& trunk = car.Add<Car::CarTrunk>();
    trunk._trunkDoor = car.Descendant(Saloon::Ids::TrunkLid).Require<Car::CarDoor>();
    for (const Vec3& place : Saloon::TrunkPlaces)
        trunk._slots.emplace_back(car.AddChild("Box Place", place));
}

Car::EmissiveRendererBinding BindLamp(Object& car, const char* id, Finish finish, Color glow, float intensity) {
    Car::EmissiveRendererBinding lamp;
    lamp.Renderer = car.Descendant(id).Require<MeshRenderer>();
    lamp.MaterialIndex = Saloon::DetailNamed(id).model.SlotOf(finish);
    lamp.EmissionColor = glow;
    lamp.EmissionIntensity = intensity;
    // A lamp that is taken off and fitted again is shown by its loose object, which must glow as the slot would.
    LooseDetailTemplate(id).Owner().Require<MeshRenderer>().materials.at(lamp.MaterialIndex) =
        lamp.Renderer->OwnMaterial(lamp.MaterialIndex);
    return lamp;
}

void PowerLampsByBattery(Object& car) {
    auto& lights = car.Add<Car::CarLightsController>();
    lights._batteryDetailIds = {Saloon::Ids::Battery};
    // The lamps do not read the saved game, and the car cannot be driven without its battery.
    lights._treatBatteryAsInstalledOnStart = true;
    for (const char* id : Saloon::Ids::Headlights)
        lights._headlights.push_back(BindLamp(car, id, Finish::Headlamp, Color::Hex(0xffe9bd), 2));
    for (const char* id : Saloon::Ids::TailLights) {
        lights._tailLights.push_back(BindLamp(car, id, Finish::TailLamp, Color::Hex(0xff2a18), 0.9f));
        lights._brakeLights.push_back(BindLamp(car, id, Finish::BrakeLamp, Color::Hex(0xff2a18), 1.8f));
    }
}

/// Fitting a carburettor sets the engine's figures, so the stock one carries those that the engine has anyway.
void MatchStockCarburettor(Object& car) {
    const Zelk_Engine& motor = *car.Require<Zelk_CarController>().Engine();
    auto& slot = car.Descendant(Saloon::Ids::Carburettor).Require<Car::InstalledDetail>();
    slot.minEngineRPM = motor.minEngineRPM;
    slot.maxEngineRPM = motor.maxEngineRPM;
    slot.maximumTorqueAsNM = motor.maximumTorqueAsNM;
    slot.peakRPM = motor.peakRPM;
    slot.maxSpeed = motor.maximumSpeed;
    LooseDetailTemplate(slot.ID).CopyEngineFigures(slot);
}

BuiltVehicle BuildRunningGear(Object& car) {
    VehicleDescription description = SaloonDescription();
    description.dressWheel = nullptr;  // The wheels are details.
    const BuiltVehicle vehicle = BuildVehicle(car, description);
    // A detail that has come to rest is immovable, and would stop the car like a wall.
    vehicle.hull.SetExcludedLayers(LayerMask::Of(GameLayers::Detail));
    return vehicle;
}

}  // namespace

Car::CarView& AddWorkshopCar(Pose pose) {
    Object& car = Object::Create(SaloonId);
    const BuiltVehicle vehicle = BuildRunningGear(car);
    AddBody(car);

    auto& view = car.Add<Car::CarView>();
    view.ID = SaloonId;
    view.Details = AddSaloonSlots(vehicle);
    view.DriverDoor = car.Descendant(Saloon::Ids::DriverDoor).Require<Car::CarDoor>();
    view._driversDoor = view.DriverDoor;
    view.PlayerTransform = car.AddChild("Seat", Saloon::Layout().driverSeat);
    view.ActivationTrigger = AddEnterTrigger(car);
    view._fpsCamera = AddCabinCamera(car);
    view._tpsCamera = AddChaseCamera(car);
    view._carRigidbody = car.Require<Rigidbody>();
    view._mainCarCollider = vehicle.hull;
    view._compositeColliderRoot = AddParkedColliders(car);
    car.Add<Car::CarDataUpdater>()._carRigidbody = view._carRigidbody;

    MatchStockCarburettor(car);
    AddTrunk(car);
    PowerLampsByBattery(car);
    // After that, so that the vehicle's own lamps light the road and take only the lenses that are left.
    BringToLife(vehicle, Saloon::Layout());
    car.Add<IgnitionSwitch>();
    AddInstruments(vehicle, car, Saloon::Needles(), &car.Descendant(Saloon::Ids::SteeringWheel));
    car.Add<Car::CarFreezeController>();
    // The chase camera aims at the middle as first measured, which must not be with a door open.
    vehicle.car.CenterPosition();
    auto& status = car.Add<Pelto_Player>();
    status.damageMP = 0;  // Nothing would give a wrecked car back to the player.
    // Enough that one fast pass by a police car starts a chase.
    status.felonyMultiplier = 0.06f;
    car.SetPose(pose.position, pose.rotation);
    return view;
}

}  // namespace Tavrin::Content
