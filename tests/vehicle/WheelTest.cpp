/*
 * Checks the wheels of whole cars: the torques they pass on, slip, steering, grip on different
 * grounds, flat and lost tyres, the visible model and the skid sound. Requests are made on the
 * wheel component and the outcome is read from the engine's wheel collider after frames have run.
 * Grounds are switched through the floor's material or replaced by a terrain.
 */
#include "vehicle/VehicleTest.h"

#include "engine/audio/AudioSource.h"
#include "engine/geometry/TerrainData.h"
#include "engine/physics/Colliders.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;
using namespace Tavrin::Content;

using VehicleWheel = VehicleTest;

// Small requests are dropped, as 0.9 of motor and 4.9 of brake show. Feedback takes the place of
// the drive with -50 times its value, even with the engine off, while plain drive needs a running
// engine. The ABS cut removes its share of the brake: 100 * (1 - 0.25) = 75.
TEST_F(VehicleWheel, RequestsBecomeTorquesThroughTheGuards) {
    const struct {
        float motor, feedback, brake, absCut;
        bool running;
        float appliedMotor, appliedBrake;
    } cases[] = {
        {100, 0, 5, 0, true, 100, 5},  {0.9f, 0, 4.9f, 0, true, 0, 0},   {100, 1, 100, 0.25f, true, -50, 75},
        {100, 0, 100, 1, false, 0, 0}, {100, 0.5f, 0, 0, false, -25, 0},
    };
    AddCar();
    Zelk_WheelCollider& wheel = Wheel(Place::FrontLeft);
    for (const auto& each : cases) {
        car->SetEngine(each.running);
        wheel.AddMotorTorque(each.motor);
        wheel.AddNegativeFeedback(each.feedback);
        wheel.AddBrakeTorque(each.brake);
        wheel.CutBrakeABS(each.absCut);
        RunFrames();
        EXPECT_FLOAT_EQ(wheel.WheelCollider()->motorTorque, each.appliedMotor) << &each - cases;
        EXPECT_FLOAT_EQ(wheel.WheelCollider()->brakeTorque, each.appliedBrake) << &each - cases;
    }
}

// First gear ends at 46.9 km/h, so drive passes at 45 and is withheld at 52. In the rows with gear
// 3 the speed is well within the gear, and the torque is withheld for pointing against the motion,
// at 55 but not yet at 45.
TEST_F(VehicleWheel, DriveIsWithheldBeyondTheGearAndAgainstFastMotion) {
    const struct {
        int gear;
        float speed, request, applied;
    } cases[] = {{0, 45, 50, 50}, {0, 52, 50, 0}, {3, 45, -50, -50}, {3, 55, -50, 0}, {3, -55, 50, 0}};
    AddCar();
    for (const auto& each : cases) {
        // Neutral keeps the car's own engine out, so the torque read back is the one requested.
        car->Gearbox()->OverrideGear(each.gear, 0, Zelk_Gearbox::GearState::Neutral);
        Launch(each.speed);
        Launch(each.speed);
        Wheel(Place::FrontLeft).AddMotorTorque(each.request);
        RunFrames();
        EXPECT_EQ(Wheel(Place::FrontLeft).WheelCollider()->motorTorque, each.applied) << &each - cases;
    }
}

TEST_F(VehicleWheel, EveryReadAdvancesTheFilter) {
    AddCar();
    Zelk_WheelCollider& wheel = Wheel(Place::FrontLeft);
    wheel.wheelHit.forwardSlip = 1;
    // Each read moves the value 15 percent of the way to the raw slip: first 0.15, then 0.15 +
    // 0.15 * 0.85 = 0.2775. TotalSlip() performs the second read, so the order of these lines
    // counts.
    EXPECT_NEAR(wheel.ForwardSlip(), 0.15, 0.002);
    EXPECT_NEAR(wheel.TotalSlip(), 0.2775, 0.002);
}

TEST_F(VehicleWheel, TheInnerWheelSteersMore) {
    AddCar();
    for (const float lock : {1.f, -1.f}) {
        pedals->steerInput = lock;
        RunFor(1);
        // A positive lock turns right, which makes the right wheel the inner one.
        const Place inner = lock > 0 ? Place::FrontRight : Place::FrontLeft;
        const Place outer = lock > 0 ? Place::FrontLeft : Place::FrontRight;
        EXPECT_NEAR(Wheel(inner).WheelCollider()->steerAngle, 47.6 * lock, 0.1);
        EXPECT_NEAR(Wheel(outer).WheelCollider()->steerAngle, 34.2 * lock, 0.1);
    }
}

TEST_F(VehicleWheel, GripFollowsTheGroundTheHandbrakeAndTheTyre) {
    AddCar();
    Zelk_WheelCollider& wheel = Wheel(Place::RearLeft);
    const float ice = Zelk_GroundMaterials::Instance()->frictions[int(Ground::Ice)].sidewaysStiffness;
    floor->SetMaterial(GroundMaterial(Ground::Ice));
    pedals->handbrakeInput = 1;
    RunFrames(5);
    // The handbrake leaves a rear wheel 80 percent of the ground's sideways grip.
    EXPECT_NEAR(wheel.WheelCollider()->sidewaysFriction.stiffness, ice * 0.8, 1e-4);

    // A floor without a material counts as ground 0. The pedals are cleared so that the flat tyre
    // alone explains the lower grip.
    floor->SetMaterial(nullptr);
    pedals->Clear();
    wheel.Deflate();
    RunFor(1);
    EXPECT_EQ(wheel.groundIndex, 0);
    EXPECT_NEAR(wheel.WheelCollider()->forwardFriction.stiffness, 0.25, 1e-4);
}

TEST_F(VehicleWheel, OnATerrainTheSplatMapTellsTheGround) {
    auto data = std::make_shared<TerrainData>();
    data->Sculpt(3, [](float, float) { return 0.f; });
    data->Paint(10, 3, [](float x, float, int layer) { return float(layer == (x < 50 ? 0 : 2)); });
    // The floor lies at the same height as the terrain and is removed at once, so that the wheels
    // can't touch it instead.
    floor->Owner().DestroyNow();
    Object& terrain = Object::Create("Terrain");
    // The paint changes layer at 50 in terrain space. This offset moves that line to x = 0,
    // between the left and the right wheels.
    terrain.SetPosition({-50, 0, -50});
    terrain.Add<TerrainCollider>([&](TerrainCollider& collider) {
        collider.SetData(data);
        collider.SetMaterial(TerrainMaterial());
    });
    AddCar();
    EXPECT_EQ(Wheel(Place::FrontLeft).groundIndex, int(Ground::DeepSnow));
    EXPECT_EQ(Wheel(Place::FrontRight).groundIndex, int(Ground::Ice));
}

TEST_F(VehicleWheel, AFlatTyreRegainsItsSizeEvenAfterAReload) {
    AddCar();
    Zelk_WheelCollider& wheel = Wheel(Place::FrontLeft);
    wheel.Deflate();
    // A second puncture must not shrink the tyre again: the radius stays at 0.33 * 0.8 = 0.264.
    wheel.Deflate();
    EXPECT_FLOAT_EQ(wheel.WheelCollider()->radius, 0.33f * 0.8f);
    // Switching the wheel off and on must not make it take the flat radius for its full one, or
    // inflating would stop at 0.264.
    wheel.SetEnabled(false);
    wheel.SetEnabled(true);
    wheel.Inflate();
    EXPECT_FLOAT_EQ(wheel.WheelCollider()->radius, 0.33f);
}

TEST_F(VehicleWheel, ADetachedWheelLiesLooseUntilTheRepairPutsAnotherOn) {
    AddCar();
    Zelk_WheelCollider& wheel = Wheel(Place::RearLeft);
    wheel.DetachWheel();
    RunFor(1);
    EXPECT_FALSE(wheel.wheelModel->ActiveSelf());
    // One of the two driven wheels is gone, and the top speed falls from 240 to half.
    EXPECT_NEAR(car->maximumSpeed, 120, 0.1);
    const Object* loose = Scene::FindObject(wheel.wheelModel->Name() + "(Clone)");
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(Layers::Name(loose->Layer()), "Zelk_DetachablePart");
    // The loose copy rests on the floor and has not dropped through it.
    EXPECT_GT(loose->Position().y, 0);

    wheel.OnRepair();
    RunFor(1);
    EXPECT_TRUE(wheel.wheelModel->ActiveSelf() && wheel.isGrounded);
}

TEST_F(VehicleWheel, TheModelStaysOnTheHubEvenIfNothingWasDrawnAtTheStart) {
    const auto bareOne = [](const BuiltVehicle& built) {
        // Leaves the first wheel's model without anything to measure when the car starts.
        built.wheels[0]->wheelModel->Require<MeshRenderer>().DestroyNow();
    };
    // Placed directly, not by AddCar, so that the car starts away from the origin and turned. An
    // offset taken in the wrong space would then show as a model beside its hub.
    car = Instantiate(MakeTemplate(bareOne), Vec3(40, 0, 40), Euler(0, 30, 0));
    pedals->throttleInput = 1;
    RunFor(2);
    for (Zelk_WheelCollider* wheel : car->AllWheelColliders()) {
        const Object& model = *wheel->wheelModel->Children().front();
        EXPECT_THAT(model.Position(), IsNear(wheel->WheelCollider()->WorldPose().position, 0.001f));
        EXPECT_THAT(model.Right(), IsNear(car->Owner().Right(), 0.05f));
    }
}

TEST_F(VehicleWheel, ASkidIsHeardAndWarmsTheTyre) {
    // The clip's samples are left untouched, since the test looks at the source's state and
    // volume. It is set before the car is made.
    Zelk_GroundMaterials::Instance()->frictions[0].groundSound = AudioClip::Loop("Skid", 1, [](Waveform&) {});
    AddCar();
    Zelk_WheelCollider& wheel = Wheel(Place::RearLeft);
    pedals->handbrakeInput = 1;
    Launch(60);
    EXPECT_TRUE(wheel.isSkidding && wheel.skidAudioSource->IsPlaying());
    EXPECT_GT(wheel.skidAudioSource->volume, 0.3f);
    EXPECT_GT(wheel.totalWheelTemp, 22);

    // The handbrake is still on, so it is the standstill that ends the sound.
    Launch(0);
    RunFor(1);
    EXPECT_FALSE(wheel.skidAudioSource->IsPlaying());
}
