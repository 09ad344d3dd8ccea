/*
 * Prepares the ground, the input source and the cars for the vehicle tests. The constructor sets
 * up the shared resources before any car is built, MakeTemplate builds a car and lets the test
 * change it, and AddCar clones that and lets it settle for five frames.
 */
#include "vehicle/VehicleTest.h"

#include "content/vehicles/VehicleResources.h"
#include "engine/geometry/Shapes.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/core/Zelk_RuntimeSettings.h"

using namespace engine;
using namespace Tavrin::Content;

namespace {

// Hands out the very record that `pedals` points to. Tests must write into that record, because
// pointing `pedals` at another one would not reach the car.
struct FixedInputs : Component, Zelk_InputSource {
    std::shared_ptr<Zelk_Inputs> GetInputs() override { return record; }

    std::shared_ptr<Zelk_Inputs> record;
};

// The cylinder is turned by 90 degrees so that its axis lies along the axle.
void DressWheel(Object& model, WheelPlace) {
    AddRenderer(model, std::make_shared<Mesh>(Shapes::Cylinder(0.33f, 0.2f).Turn(0, 0, 90).Build()), MakeMaterial());
}

}  // namespace

VehicleTest::VehicleTest() {
    RegisterVehicleResources();
    Zelk_RuntimeSettings::ZelkSettingsInstance()->overrideBehavior = false;
    Zelk_SceneManager::Instance();
    Object::Create("Inputs").Add<FixedInputs>().record = pedals;
    // The box is 2 m thick and centred at -1, so its top is at height 0.
    floor = AddBoxCollider(Object::Create("Floor"), {2000, 2, 2000}, {0, -1, 0});
    floor->SetMaterial(GroundMaterial(Ground::Asphalt));
}

Zelk_CarController& VehicleTest::MakeTemplate(const Change& change) {
    const BuiltVehicle built =
        BuildVehicle(Object::CreateTemplate("Car"), {.hubHeight = 0.33f,
                                                     .wheelRadius = 0.33f,
                                                     .hull = {{{-0.8f, 0.25f, -2}, {0.8f, 1.2f, 2}}},
                                                     .dressWheel = DressWheel});
    if (change)
        change(built);
    return built.car;
}

void VehicleTest::AddCar(const Change& change) {
    car = Instantiate(MakeTemplate(change));
    RunFrames(5);
}

void VehicleTest::Launch(float speed) {
    for (int step = 0; step < 25; ++step) {
        // Set again before every frame so that drive and friction can't wear the speed away. 36
        // km/h becomes 10 m/s.
        car->Rigid()->SetVelocity(car->Owner().Forward() * speed / KmhPerMps);
        RunFrames();
    }
}
