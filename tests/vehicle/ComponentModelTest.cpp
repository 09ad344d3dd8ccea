/*
 * Tests how the parts of a vehicle find each other and how the scene's manager keeps track of
 * vehicles. The part tests hang components under a car, or leave out what they depend on, and
 * check which ones are registered, disabled or forgotten. The scene tests spawn, register, move
 * and deactivate cars, and read the list, the player's car and the change events from the manager.
 * An expected error has to be taken out of the log, since the base fixture fails a test on any
 * that is left.
 */
#include "vehicle/VehicleTest.h"

#include "engine/core/Application.h"
#include "engine/geometry/Shapes.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle/aids/Zelk_Nos.h"
#include "vehicle/aids/Zelk_Stability.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_Events.h"
#include "vehicle/core/Zelk_GetBounds.h"
#include "vehicle/core/Zelk_Lod.h"
#include "vehicle/core/Zelk_OtherAddons.h"
#include "vehicle/core/Zelk_RuntimeSettings.h"
#include "vehicle/damage/Zelk_Damage.h"
#include "vehicle/drivetrain/Zelk_Axles.h"
#include "vehicle/effects/Zelk_WheelSlipParticles.h"
#include "vehicle_control/ai/Zelk_AI.h"

using namespace engine;
using Tavrin::Content::BuiltVehicle;

using VehicleParts = VehicleTest;
using VehicleScene = VehicleTest;

TEST_F(VehicleParts, APartOutsideAVehicleDisablesItselfUnlessItWorksAlone) {
    EXPECT_FALSE(Object::Create("Stray").Add<Zelk_Input>().Enabled());
    EXPECT_TRUE(log.TakeError("this component named Stray is disabled!"));
    // The slip particles need no car above them, so they stay enabled and log nothing.
    EXPECT_TRUE(Object::Create("Spray").Add<Zelk_WheelSlipParticles>().Enabled());
}

TEST_F(VehicleParts, ADeepPartRegistersAndOneWithoutItsManagerIsDisabled) {
    Object& root = Object::Create("Bare");
    car = root.Add<Zelk_CarController>();
    // The engine sits two levels below the car and is registered as soon as it is added, before
    // any frame has run.
    Zelk_Engine& deep = root.AddChild("Bay").AddChild("Engine").Add<Zelk_Engine>();
    EXPECT_EQ(car->Engine(), &deep);
    // The axle hangs directly under the car, with no axle manager to belong to. The nitrous below
    // lacks the add-ons manager in the same way.
    EXPECT_FALSE(root.AddChild("Axle").Add<Zelk_Axle>().Enabled());
    EXPECT_FALSE(root.AddChild("Nitrous").Add<Zelk_Nos>().Enabled());
    // A car with nothing but an engine has to get through its updates, with gear and top speed
    // left at zero.
    RunFrames(5);
    EXPECT_EQ(car->gearInput_V, 0);
    EXPECT_EQ(car->maximumSpeed, 0);

    // The car must forget a destroyed part and answer null, not keep a pointer to it.
    deep.DestroyNow();
    EXPECT_EQ(car->Engine(), nullptr);
}

TEST_F(VehicleParts, AnAddOnBroughtUnderTheManagerIsFoundAfterAVainSearch) {
    Object& root = Object::Create("Bare");
    car = root.Add<Zelk_CarController>();
    Zelk_OtherAddons& addons = root.AddChild("Addons").Add<Zelk_OtherAddons>();
    EXPECT_EQ(addons.Nos(), nullptr);
    // Asked twice, as the first search could leave a remembered miss behind. Neither may keep a
    // later add-on from being found.
    EXPECT_EQ(addons.Nos(), nullptr);

    Zelk_Nos& spare = Object::Create("Spare").Add<Zelk_Nos>();
    // The part was added outside a vehicle, so it has been disabled with an error. Once its object
    // is moved under the manager it is found all the same.
    EXPECT_TRUE(log.TakeError("this component named Spare is disabled!"));
    spare.Owner().SetParent(&addons.Owner());
    EXPECT_EQ(addons.Nos(), &spare);

    spare.Owner().DestroyNow();
    EXPECT_EQ(addons.Nos(), nullptr);
}

TEST_F(VehicleParts, FrontAndRearGoByPlaceAndSurviveALostWheel) {
    AddCar();
    Zelk_Axle* front = car->FrontAxle();
    Zelk_Axle* rear = car->RearAxle();
    EXPECT_TRUE(front->isSteer);
    // The list is handed over back to front, so an answer that went by its order would swap the
    // two.
    car->AxleManager()->SetAxles({rear, front});
    EXPECT_EQ(car->FrontAxle(), front);
    EXPECT_EQ(car->RearAxle(), rear);

    // An axle that has lost a wheel no longer counts, so the rear one is then the foremost left.
    // The second of driving and steering checks that the updates cope with the gap.
    front->leftWheelCollider->Owner().DestroyNow();
    pedals->throttleInput = pedals->steerInput = 1;
    RunFor(1);
    EXPECT_EQ(car->FrontAxle(), rear);
    car->AxleManager()->SetAxles({rear});
    // A single axle is the front one, and there is no rear.
    EXPECT_EQ(car->RearAxle(), nullptr);
}

TEST_F(VehicleParts, APresetIsAppliedAfterAStepAndABadIndexIsNone) {
    // A value unlike the preset's 1, so that its arrival can be seen.
    AddCar([](const BuiltVehicle& built) { built.car.Stability()->steerHelperStrength = 7; });
    Zelk::SetBehavior(1);
    // SetBehavior only selects the preset. The car still has its own values here and takes the new
    // ones while the frames run.
    EXPECT_TRUE(car->Stability()->ABS);
    RunFrames(2);
    EXPECT_FALSE(car->Stability()->ABS);
    EXPECT_EQ(car->Stability()->steerHelperStrength, 1);
    // The choice is made in the runtime settings, and the shared original keeps its index.
    EXPECT_EQ(Zelk_Settings::Instance()->behaviorSelectedIndex, 0);

    // One index before the list and one past its end: both leave no preset selected.
    for (const int index : {-1, 99}) {
        Zelk::SetBehavior(index);
        RunFrames(2);
        EXPECT_EQ(car->ZelkSettings()->SelectedBehaviorType(), nullptr);
    }
    // A car marked this way is left out when a preset is applied, so ABS stays as the earlier one
    // left it.
    car->ineffectiveBehavior = true;
    Zelk::SetBehavior(0);
    RunFrames(2);
    EXPECT_FALSE(car->Stability()->ABS);

    car->ZelkSettings()->useMPH = true;
    // Dropping the runtime settings also drops useMPH, and the next read gets the original value.
    Zelk_RuntimeSettings::Clear();
    EXPECT_FALSE(car->ZelkSettings()->useMPH);
}

TEST_F(VehicleParts, DetailIsSwitchedOffWithDistance) {
    Object& camera = Object::Create("Camera");
    camera.SetTag(Camera::MainTag);
    camera.Add<Camera>();
    AddCar([](const BuiltVehicle& built) {
        built.AddPart<Zelk_Damage>("Damage");
        built.AddPart<Zelk_Lod>("LOD");
    });
    // The distances rise through all four levels, and the last one comes back near to prove that
    // the parts are switched on again. Stability, damage and wheel alignment run at level 0 only.
    for (const auto& [distance, level] : {std::pair{63.f, 0}, {65.f, 1}, {78.f, 2}, {97.f, 3}, {10.f, 0}}) {
        camera.SetPosition({distance, 0, 0});
        RunFrames(2);
        EXPECT_EQ(car->LOD()->currentLODLevel, level);
        EXPECT_EQ(car->Stability()->Enabled(), level == 0);
        EXPECT_EQ(car->Damage()->Enabled(), level == 0);
        EXPECT_EQ(Wheel(Place::RearLeft).alignWheels, level == 0);
    }
}

TEST_F(VehicleParts, BoundsAreMeasuredAlongAnObjectsOwnAxes) {
    Object& group = Object::Create("Group");
    // A group without meshes has no extent and no biggest mesh, and asking is allowed.
    EXPECT_EQ(Zelk_GetBounds::MaxBoundsExtent(group), 0);
    EXPECT_EQ(Zelk_GetBounds::GetBiggestMesh(group), nullptr);

    AddRenderer(group.AddChild("Small"), std::make_shared<Mesh>(Shapes::Box(Vec3(1)).Build()), nullptr);
    auto& big = AddRenderer(group.AddChild("Big"), std::make_shared<Mesh>(Shapes::Box({2, 1, 4}).Build()), nullptr);
    group.SetPose({5, 6, 7}, Euler(20, 45, 0));
    // The longest side of the big box is 4, so it reaches 2 from the centre. The turned group
    // shows that the measure follows its own axes, as bounds along the world's would come out
    // different.
    EXPECT_NEAR(Zelk_GetBounds::MaxBoundsExtent(group), 2, 1e-4);
    EXPECT_THAT(Zelk_GetBounds::GetBoundsCenter(group), IsNear(Vec3(5, 6, 7), 1e-4f));
    EXPECT_EQ(Zelk_GetBounds::GetBiggestMesh(group), &big);
}

TEST_F(VehicleScene, OnlyAnotherVehicleCountsAsAChange) {
    Zelk_SceneManager& manager = Zelk_SceneManager::Instance();
    std::vector<Zelk_CarController*> changes;
    Zelk_Events::OnVehicleChangedToVehicle.Add(&manager, [&](Zelk_CarController& to) { changes.push_back(&to); });
    AddCar();
    // The same car is given up and registered again. That is no change of vehicle, so the list
    // below names it once.
    Zelk::DeRegisterPlayerVehicle();
    EXPECT_FALSE(car->canControl);
    RunFrames();
    Zelk::RegisterPlayerVehicle(*car, true, true);
    RunFrames();

    // Switched off so that the next car becomes the player's through the explicit call and not by
    // being spawned.
    manager.registerLastVehicleAsPlayer = false;
    Zelk_CarController& other = Zelk::SpawnZelk(MakeTemplate(), {10, 0, 0}, {}, false, true, false);
    RunFrames();
    EXPECT_EQ(manager.allVehicles.size(), 2u);
    EXPECT_FALSE(other.engineRunning);
    Zelk::RegisterPlayerVehicle(other);
    RunFrames();
    EXPECT_THAT(changes, testing::ElementsAre(car.Get(), &other));

    car->Owner().SetActive(false);
    // An inactive car leaves the list at once, without a frame.
    EXPECT_EQ(manager.allVehicles.size(), 1u);
}

TEST_F(VehicleScene, AComputerDrivenCarIsListedButNeverBecomesThePlayers) {
    Zelk_SceneManager& manager = Zelk_SceneManager::Instance();
    AddCar();
    const auto driven = [](const BuiltVehicle& vehicle) { vehicle.AddAddon<Zelk_AI>("Driver"); };
    // Like the player's car it is spawned ready to drive, but the driver add-on must keep it from
    // taking that car's place.
    Zelk_CarController& racer = Zelk::SpawnZelk(MakeTemplate(driven), {10, 0, 0}, {}, false, true, true);
    RunFrames();
    EXPECT_EQ(manager.allVehicles.size(), 2u);
    EXPECT_EQ(manager.activePlayerVehicle, car);

    racer.Owner().SetActive(false);
    // Asserted, since front may not be called on an empty list.
    ASSERT_EQ(manager.allVehicles.size(), 1u);
    EXPECT_EQ(manager.allVehicles.front(), car);
}

TEST_F(VehicleScene, TransportLeavesAMovingCarAtRest) {
    AddCar();
    pedals->throttleInput = 1;
    RunFor(2);
    // The last argument keeps the speed. Without it, as in the next call, the car is brought to
    // rest; that overload names no car and moves the player's.
    Zelk::Transport(car, {50, 0, 50}, Euler(0, 90, 0), false);
    EXPECT_GT(Length(car->Rigid()->Velocity()), 2);

    Zelk::Transport({100, 0, 20}, Euler(0, 180, 0));
    EXPECT_THAT(car->Owner().Position(), IsNear(Vec3(100, 0, 20), 1e-3f));
    EXPECT_THAT(car->Owner().Forward(), IsNear(Axis::Back, 1e-3f));
    EXPECT_EQ(car->Rigid()->Velocity(), Vec3());
    // The torque has to go as well, or the wheels would drive the car off from its new place.
    EXPECT_EQ(Wheel(Place::RearLeft).WheelCollider()->motorTorque, 0);
}

TEST_F(VehicleScene, ANewManagerAppliesTheSettingsAndProbesTheWorkers) {
    // The probe's answer does not come at once, so it is read only after a second has passed.
    RunFor(1.1f);
    EXPECT_TRUE(Zelk_SceneManager::multithreadingSupported);

    Zelk_Settings& settings = *Zelk_RuntimeSettings::ZelkSettingsInstance();
    settings.multithreading = false;
    settings.overrideFPS = true;
    settings.fixedTimeStep = 0.01f;
    // The settings changed above are applied by the manager of the next scene, so a new one has to
    // be loaded.
    LoadScene("Next", [] {});
    EXPECT_EQ(Zelk_SceneManager::Instance().Name(), "Zelk_SceneManager");
    RunFrames();
    EXPECT_FALSE(Zelk_SceneManager::multithreadingSupported);
    EXPECT_EQ(Application::targetFrameRate, 120);
    EXPECT_EQ(Time::PhysicsStep(), 0.01f);
}

TEST_F(VehicleScene, ATerrainWithoutDataIsReported) {
    Object::Create("Hills").Add<TerrainCollider>();
    // The missing data is not reported as soon as the terrain is added, but some frames later.
    RunFrames(6);
    EXPECT_TRUE(log.TakeError("Terrain data of the Hills is missing!"));
    EXPECT_FALSE(Zelk_SceneManager::Instance().terrainsInitialized);
}
