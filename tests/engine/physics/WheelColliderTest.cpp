/*
 * Puts a car on four wheel colliders and compares its loads, accelerations, stopping distance and
 * turning circles with closed formulas. Build lays the ground and fills car and wheels, so it has
 * to run before the helpers that set torque, brakes and steering through those fields. Time then
 * passes in frames: RunFor leaves the car to itself, RunAwake nudges it so that it cannot sleep,
 * and Cruise forces its speed. Further tests change the ground, the mounts or the inputs under the
 * car and read the contacts again.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/geometry/TerrainData.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/PhysicsTest.h"

using namespace engine;

namespace {

constexpr float Mass = 1350;
constexpr float Radius = 0.34f;
constexpr float Wheelbase = 2.55f;
constexpr float RideHeight = 0.5f;
constexpr float FrontShare = 0.54f;
// A spinning disc resists like half its mass moved along at the rim. Four wheels of 1350 / 25 = 54
// add 4 * 54 / 2 = 108, which makes 1458.
constexpr float EffectiveMass = Mass + 4 * (Mass / 25) / 2;  ///< with the wheels' inertia

/// A hull on four wheels, with its origin at the centre of mass. The front wheels come first.
class WheelColliderTest : public PhysicsTest {
protected:
    // Ground and car share the tilt, and the yaw turns the car about the ground's own normal. The
    // wheels are appended, so a test that builds twice must clear the list in between.
    void Build(Quat tilt = {}, float yaw = 0) {
        ground = AddGround(tilt);
        Object& root = Object::Create("Car");
        root.SetPose(tilt * Vec3(0, RideHeight, 0), tilt * Euler(0, yaw, 0));
        AddBoxCollider(root, {1.7f, 0.7f, 4.2f}, {0, 0.1f, 0});
        car = root.Add<Rigidbody>();
        car->mass = Mass;
        // With no damping on the body, a rotation can only die out through the tyres.
        car->angularDamping = 0;
        // The hull's box is centred 0.1 above the origin, but the axle distances below count from
        // a centre of mass at the origin.
        car->SetCenterOfMass({});
        // The distances are swapped on purpose: an axle's load grows with the distance of the
        // other one. The front sits 2.55 * 0.46 = 1.173 ahead and the rear 2.55 * 0.54 = 1.377
        // behind, so the front carries 1.377 / 2.55 = 54%.
        for (float z : {Wheelbase * (1 - FrontShare), -Wheelbase * FrontShare})
            for (float x : {-0.75f, 0.75f})
                wheels.push_back(&AddWheel(root, x, z));
    }

    static WheelCollider& AddWheel(Object& body, float x, float z) {
        // The mount lies 0.34 + 0.1 - 0.5 = -0.06 from the body's origin. At ride height it is
        // 0.44 above the ground and the wheel hangs 0.1 below it, half of the 0.2 travel.
        auto& wheel = body.AddChild("Wheel", {x, Radius + 0.1f - RideHeight, z}).Add<WheelCollider>();
        wheel.radius = Radius;
        wheel.mass = Mass / 25;
        // The formulas for launching and rolling allow for no loss in the wheels.
        wheel.wheelDampingRate = 0;
        wheel.suspensionDistance = 0.2f;
        wheel.forceAppPointDistance = 0.1f;
        wheel.suspensionSpring = {.spring = 50000, .damper = 3500};
        wheel.sidewaysFriction.extremumSlip = 0.35f;
        return wheel;
    }

    void Brake(float torque) {
        for (WheelCollider* wheel : wheels)
            wheel->brakeTorque = torque;
    }
    void Drive(float torque) { wheels[2]->motorTorque = wheels[3]->motorTorque = torque; }
    void Steer(float degrees) { wheels[0]->steerAngle = wheels[1]->steerAngle = degrees; }
    float Speed() const { return Length(car->Velocity()); }

    /// Holds the speed until the wheels have spun up.
    void Cruise(float speed, float seconds = 2) {
        for (float time = 0; time < seconds; time += FrameTime) {
            // The heading follows the car's own movement, so a steered car is kept at speed
            // without being held on a line. Almost at rest there is no direction to take, and the
            // car's forward serves instead.
            const Vec3 heading = Speed() > 0.1f ? Normalized(Flat(car->Velocity())) : car->Owner().Forward();
            // Only the horizontal part is forced; the vertical speed is kept so that the
            // suspension goes on working.
            car->SetVelocity(heading * speed + Axis::Up * car->Velocity().y);
            RunFrames();
        }
    }
    /// A sleeping car would stand still whatever its tyres do.
    void RunAwake(float seconds) {
        for (float time = 0; time < seconds; time += FrameTime) {
            // Far too small beside a weight of Mass * G to show in the loads.
            car->AddForce({0, -1e-3f, 0});
            RunFrames();
        }
    }
    // The mean change of speed over the time. It compares lengths, so it fits only a car that
    // keeps its direction.
    float Acceleration(float seconds) {
        const float before = Speed();
        RunFor(seconds);
        return (Speed() - before) / seconds;
    }
    // For a wheel that should be touching something; one in the air fails the test here.
    WheelHit HitOf(int wheel) const {
        WheelHit hit;
        EXPECT_TRUE(wheels[wheel]->GetGroundHit(hit));
        return hit;
    }

    Ref<Collider> ground;
    Ref<Rigidbody> car;
    // The front pair is 0 and 1, the rear pair 2 and 3, each with the negative x first.
    std::vector<WheelCollider*> wheels;
};

TEST_F(WheelColliderTest, AtRestTheLoadsCarryTheWeight) {
    Build();
    RunAwake(3);
    const float front = HitOf(0).force + HitOf(1).force;
    EXPECT_NEAR(front + HitOf(2).force + HitOf(3).force, Mass * G, Mass * G * 0.002f);
    EXPECT_NEAR(front, Mass * G * FrontShare, Mass * G * 0.005f);
    EXPECT_NEAR(car->Position().y, RideHeight, 1e-3f);
    EXPECT_LT(Speed(), 1e-4f);
    EXPECT_EQ(HitOf(0).collider, ground);
    EXPECT_NEAR(wheels[0]->WorldPose().position.y, Radius, 1e-3f);
}

// The parameter is the yaw on the slope: 0 points the car along the fall line, 90 across it.
struct SlopeTest : WheelColliderTest, testing::WithParamInterface<float> {};
INSTANTIATE_TEST_SUITE_P(AlongAndAcross, SlopeTest, testing::Values(0.f, 90.f));

TEST_P(SlopeTest, BrakedOnThirtyPercentItStays) {
    Build(Euler(Degrees(std::atan(0.3f)), 0, 0), GetParam());
    Brake(3000);
    RunAwake(5);
    // The first five seconds let the suspension settle; the minute after them shows even a slow
    // creep.
    const Vec3 parked = car->Position();
    RunAwake(60);
    EXPECT_THAT(car->Position(), IsNear(parked, 1e-3f));
    // Exactly zero: a braked wheel must stand, not turn very slowly.
    EXPECT_EQ(wheels[0]->Rpm(), 0);
}

TEST_F(WheelColliderTest, ASleepingCarRollsOffWhenTheBrakeIsReleased) {
    const float slope = std::atan(0.15f);
    Build(Euler(Degrees(slope), 0, 0));
    Brake(3000);
    ASSERT_TRUE(RunUntil([&] { return car->IsSleeping(); }));
    // Nothing touches the body itself here, so the change of brake torque alone has to wake it.
    // That is why RunFor follows and not RunAwake.
    Brake(0);
    RunFor(1);
    // The slope pulls on Mass but has to spin up the wheels too, so the car gains only 1350 /
    // 1458, about 93%, of what a sliding block would.
    EXPECT_NEAR(Acceleration(3), G * std::sin(slope) * Mass / EffectiveMass, 0.02f);
}

TEST_F(WheelColliderTest, LaunchFollowsTheTorqueUntilTheTyresSpin) {
    Build();
    Drive(200);
    RunFor(2);
    // Two wheels with 200 each push with 400 / 0.34, about 1176, which gives 1458 an acceleration
    // of about 0.81.
    EXPECT_NEAR(Acceleration(3), 2 * 200 / Radius / EffectiveMass, 0.02f);
    EXPECT_NEAR(wheels[0]->Rpm(), Speed() / Radius * 30 / Pi, 2);

    Drive(3000);
    RunFor(3);
    const float grip = 0.5f * (HitOf(2).force + HitOf(3).force);
    // Spinning tyres push with half their load, whatever the torque. The rear wheels no longer
    // turn with the car, so only the front pair's inertia counts: 2 * 54 / 2 = 54, or Mass / 25.
    EXPECT_NEAR(Acceleration(1), grip / (Mass + Mass / 25), 0.05f);
    EXPECT_GT(HitOf(2).forwardSlip, 0.8f);
}

TEST_F(WheelColliderTest, LockedWheelsStopItOnTheAsymptote) {
    Build();
    const float speed = 100 / KmhPerMps;
    Cruise(speed);
    const Vec3 from = car->Position();
    // Far more torque than the tyres can pass back, so the wheels lock at once.
    Brake(1e5f);
    ASSERT_TRUE(RunUntil([&] { return Speed() < 0.01f; }));
    // Sliding friction of 0.5 slows the car by 0.5 * G whatever its mass, and v² / 2a is the way
    // to a stop.
    const float theory = speed * speed / (2 * 0.5f * G);
    EXPECT_NEAR(Distance(from, car->Position()), theory, theory * 0.05f);
}

TEST_F(WheelColliderTest, SteadyCirclesFollowTheSteering) {
    Build();
    // Grip is in proportion to load on both axles, so the car steers neutrally at any speed below the limit.
    for (const auto& [speed, steer] : {std::pair(1.f, 10.f), std::pair(20.f, 2.f)}) {
        Steer(steer);
        Cruise(speed, 12);
        // Speed over yaw rate is the radius driven: 2.55 / tan(10°) is about 14.5 and 2.55 /
        // tan(2°) about 73.
        const float theory = Wheelbase / std::tan(Radians(steer));
        EXPECT_NEAR(Speed() / car->AngularVelocity().y, theory, theory * 0.05f) << speed;
    }
    EXPECT_LT(HitOf(2).sidewaysSlip, -0.01f) << "in a right turn it slides to the left";
}

TEST_F(WheelColliderTest, ItSettlesAfterADrop) {
    Build();
    car->SetPosition({0, RideHeight + 1, 0});
    RunFrames();
    // The 7 shows that a call that finds no ground leaves the caller's struct as it was.
    WheelHit untouched{.force = 7};
    EXPECT_FALSE(wheels[0]->GetGroundHit(untouched));
    EXPECT_EQ(untouched.force, 7);
    RunFor(3);
    EXPECT_THAT(car->Position(), IsNear(Vec3(0, RideHeight, 0), 0.05f));
    EXPECT_LT(Speed(), 0.01f);
}

TEST_F(WheelColliderTest, AtTopSpeedAYawKickDiesOut) {
    Build();
    Cruise(250 / KmhPerMps, 5);
    EXPECT_NEAR(car->Position().x, 0, 0.01f);
    // A velocity change ignores the inertia, so the car turns at 0.1 at once.
    car->AddTorque({0, 0.1f, 0}, ForceMode::VelocityChange);
    Cruise(250 / KmhPerMps, 15);
    EXPECT_LT(Length(car->AngularVelocity()), 0.005f);
    EXPECT_NEAR(car->Position().y, RideHeight, 0.01f);
}

TEST_F(WheelColliderTest, ItRestsOnAnySetOfWheelsAndRisesAgain) {
    Build();
    Brake(3000);
    // Bit i of the set switches wheel i: 5 leaves wheels 0 and 2. Set 0 drops the car on its hull,
    // and 15 comes last, so the check after the loop sees it lifted back to ride height.
    for (unsigned set = 0; set < 16; ++set) {
        for (int i = 0; i < 4; ++i)
            wheels[i]->SetEnabled(set >> i & 1);
        RunFor(6);
        EXPECT_LT(Speed(), 0.01f) << set;
        // The hull's underside is 0.35 - 0.1 = 0.25 below the origin, so a car lying flat on it
        // still passes.
        EXPECT_GT(car->Position().y, 0.2f) << set;
        EXPECT_GT(car->Owner().Up().y, 0.95f) << set;
    }
    EXPECT_NEAR(car->Position().y, RideHeight, 0.005f);
}

TEST_F(WheelColliderTest, ItStandsUnderAKinematicBodyAndIgnoresTriggersAndItsOwnPanels) {
    Build();
    // The top of this trigger is at 0.2, well above the ground that the wheels have to report.
    AddBlock({0, 0, 0}, {9, 0.4f, 9}).SetTrigger(true);
    Object& panel = car->Owner().AddChild("Panel", {0, -0.3f, 0});
    AddBoxCollider(panel, {2, 0.05f, 4});
    // The panel has a body of its own under the wheel centres, so comparing bodies alone would not
    // show that it belongs to the car.
    panel.Add<Rigidbody>().SetKinematic(true);
    for (bool kinematic : {true, false}) {
        car->SetKinematic(kinematic);
        RunFor(1);
        EXPECT_EQ(HitOf(0).collider, ground);
        EXPECT_NEAR(car->Position().y, RideHeight, 1e-3f);
    }
}

// The solver takes the wheels of different cars in turn; each car must still see its own wheels in their order.
TEST_F(WheelColliderTest, ACarDrivesTheSameBitForBitWithAnotherCarBeside) {
    const auto drive = [&](bool withAnother) {
        Build();
        std::vector<WheelCollider*> all = wheels;
        Object* other = nullptr;
        if (withAnother) {
            other = &car->Owner().Instantiate(Vec3(30, RideHeight, 0), Quat());
            for (WheelCollider* wheel : other->GetAllInChildren<WheelCollider>())
                all.push_back(wheel);
        }
        std::vector<Vec3> way;
        for (int frame = 0; frame < 150; ++frame) {
            for (std::size_t i = 0; i < all.size(); ++i) {
                // Taken modulo 4, the second car's wheels 4 to 7 get the same inputs as 0 to 3.
                // After frame 100 both cars brake.
                all[i]->motorTorque = i % 4 >= 2 && frame < 100 ? 900 : 0;
                all[i]->steerAngle = i % 4 < 2 ? 12 * std::sin(frame * 0.05f) : 0;
                all[i]->brakeTorque = frame >= 100 ? 2500 : 0;
            }
            RunFrames();
            way.push_back(car->Position());
            way.push_back(car->Owner().Forward());
        }
        // The next call must start from the same empty scene, and the old pointers in wheels must
        // not survive their car.
        car->Owner().DestroyNow();
        if (other)
            other->DestroyNow();
        ground->Owner().DestroyNow();
        wheels.clear();
        RunFrames();
        return way;
    };
    const std::vector<Vec3> alone = drive(false);
    // Positions and headings alternate, so the last position is the last entry but one. The
    // distance makes sure that it is not two standing cars that are compared.
    EXPECT_GT(Distance(alone.front(), alone[alone.size() - 2]), 10);
    EXPECT_EQ(drive(true), alone);
}

TEST_F(WheelColliderTest, ItHoldsAnUnbrakedTrailerOnASlope) {
    // The negative pitch points the car uphill, so the trailer behind pulls it back.
    const Quat tilt = Euler(-Degrees(std::atan(0.15f)), 0, 0);
    Build(tilt);
    Object& trailer = Object::Create("Trailer");
    trailer.SetPose(tilt * Vec3(0, RideHeight, -4.5f), tilt);
    AddBoxCollider(trailer, {1.5f, 0.4f, 2.5f});
    trailer.Add<Rigidbody>().mass = 750;
    AddWheel(trailer, -0.75f, -0.2f);
    AddWheel(trailer, 0.75f, -0.2f);
    auto& hitch = trailer.Add<ConfigurableJoint>();
    hitch.connectedBody = car;
    hitch.anchor = {0, 0, 2.3f};
    hitch.xMotion = hitch.yMotion = hitch.zMotion = JointMotion::Locked;
    // This reaches the car's wheels only, as the trailer's two were never put in the list.
    Brake(3000);
    RunAwake(5);
    const Vec3 parked = trailer.Position();
    RunAwake(60);
    EXPECT_THAT(trailer.Position(), IsNear(parked, 0.005f));
}

TEST_F(WheelColliderTest, ItTakesAKerbAndStopsAtAThinWall) {
    Build();
    // Centred on the ground, the block shows half its height: a kerb of 0.12 that begins at z =
    // 50. Cruising covers about 45 of that.
    AddBlock({0, 0, 100}, {20, 0.24f, 100});
    AddBlock({0, 0, 120}, {20, 8, 0.1f});
    Cruise(50, 0.9f);
    float highest = 0;
    // Ends before the wall at 120, so that the highest point is the kerb's doing and not the
    // crash's.
    while (car->Position().z < 110 && Speed() > 40) {
        RunFrames();
        highest = Max(highest, car->Position().y);
    }
    EXPECT_NEAR(highest, RideHeight + 0.12f, 0.05f);
    RunFor(4);
    EXPECT_THAT(car->Position().z, testing::AllOf(testing::Gt(105), testing::Lt(118)));
    EXPECT_GT(car->Owner().Up().y, 0.95f);
}

TEST_F(WheelColliderTest, ValuesThatAreNotFiniteNeverReachTheSolver) {
    Build();
    wheels[2]->motorTorque = NAN;
    wheels[0]->forwardFriction.stiffness = NAN;
    RunFor(1);
    EXPECT_TRUE(log.TakeError("Car/Wheel"));
    EXPECT_TRUE(IsFinite(car->Velocity()));
    // The motor torque stays NaN, so the car must also stand properly while one bad input remains.
    wheels[0]->forwardFriction.stiffness = 1;
    RunFor(2);
    EXPECT_NEAR(car->Position().y, RideHeight, 0.005f);
}

}  // namespace

namespace {

/// Rolling ground of 1 m cells, 60 m square.
std::shared_ptr<TerrainData> RollingGround() {
    auto data = std::make_shared<TerrainData>();
    data->size = {60, 0, 60};
    // 61 samples a side bound 60 cells. The heights stay between 0.05 and 0.55, above the flat
    // ground that Build lays at 0.
    data->Sculpt(61, [](float x, float z) { return 0.3f + 0.15f * std::sin(z * 0.7f) + 0.1f * std::sin(x * 0.5f); });
    return data;
}

}  // namespace

// True takes the terrain collider, false a mesh built from the same heights.
struct RollingGroundTest : WheelColliderTest, testing::WithParamInterface<bool> {};
INSTANTIATE_TEST_SUITE_P(MeshAndHeightField, RollingGroundTest, testing::Bool());

// The wheels keep the ground near them from step to step; at speed they leave it behind again and again.
TEST_P(RollingGroundTest, AtSpeedEachWheelMeetsTheGroundThatARayFinds) {
    Build();
    Object& hills = Object::Create("Hills");
    hills.SetPosition({-30, 0, -55});  // the car drives towards -z
    if (GetParam())
        hills.Add<TerrainCollider>().SetData(RollingGround());
    else
        hills.Add<MeshCollider>().SetSharedMesh(std::make_shared<Mesh>(RollingGround()->BuildMesh()));
    car->Owner().SetPosition({0, RideHeight + 0.6f, 0});
    // The hills rise towards +z here, as cos(55 * 0.7) is positive, so the car rolls backwards
    // once it lands. Cruise then keeps that heading.
    RunAwake(1);
    int compared = 0;
    for (float time = 0; time < 2.5f; time += FrameTime) {
        Cruise(16, FrameTime);
        for (int wheel = 0; wheel < 4; ++wheel) {
            WheelHit hit;
            if (!wheels[wheel]->GetGroundHit(hit))
                continue;
            const auto below = Physics::Raycast({hit.point + Axis::Up * 0.1f, Axis::Down}, 0.3f);
            ASSERT_TRUE(below);
            EXPECT_EQ(hit.collider.Get(), below->collider.Get());
            EXPECT_NEAR(hit.point.y, below->point.y, 2e-3f) << "at z " << hit.point.z;
            compared += hit.collider.Get() == hills.Get<Collider>();
        }
    }
    EXPECT_LT(car->Position().z, -35);
    // Wheels in the air are skipped above, so this makes sure that enough contacts with the hills
    // were compared.
    EXPECT_GT(compared, 150);  // about half the time, a wheel is in the air over a crest
}

// Nothing else looks at where the wheels are, so only the wheels themselves can notice.
TEST_F(WheelColliderTest, ItFollowsItsMountsWhenTheyAreMovedOrScaledOnTheBody) {
    Build();
    Object& suspension = car->Owner().AddChild("Suspension");
    for (WheelCollider* wheel : wheels)
        wheel->Owner().SetParent(&suspension);
    RunAwake(2);
    ASSERT_NEAR(car->Position().y, RideHeight, 1e-3f);

    // Lowering the mounts by 0.05 pushes the body up by as much, since the wheels stay on the
    // ground.
    suspension.SetLocalPosition({0, -0.05f, 0});
    RunAwake(2);
    EXPECT_NEAR(car->Position().y, RideHeight + 0.05f, 2e-3f);

    // Radius, travel and mounting height all grow with it.
    suspension.SetLocalScale({1, 1.2f, 1});
    RunAwake(2);
    // Scaled by 1.2, the radius gives 0.408, the hang 0.12 and the mount's offset 0.072, together
    // 0.6. The 0.05 is the parent's own position and does not scale.
    EXPECT_NEAR(car->Position().y, RideHeight * 1.2f + 0.05f, 2e-3f);
}

TEST_F(WheelColliderTest, ItStandsOnSceneryThatIsAddedRaisedAndTakenAway) {
    Build();
    RunAwake(1);
    const Vec3 under = wheels[0]->WorldPose().position * Vec3(1, 0, 1);
    // The wheel's place is flattened to y = 0, so the block's top is at 0.1 and, once raised
    // below, at 0.15.
    BoxCollider& block = AddBlock(under + Vec3(0, 0.05f, 0), {1, 0.1f, 1});
    RunAwake(1);
    EXPECT_EQ(HitOf(0).collider.Get(), &block);
    EXPECT_NEAR(HitOf(0).point.y, 0.1f, 1e-3f);

    block.Owner().SetPosition(under + Vec3(0, 0.1f, 0));
    RunAwake(1);
    EXPECT_NEAR(HitOf(0).point.y, 0.15f, 1e-3f);

    // The wheel must let go of a collider that is switched off and find the ground beneath it
    // again.
    block.SetEnabled(false);
    RunAwake(1);
    EXPECT_EQ(HitOf(0).collider, ground);
    EXPECT_NEAR(HitOf(0).point.y, 0, 1e-3f);
}
