/*
 * Drives bodies through forces, collisions, sleep, collider changes and interpolation, and
 * compares the result with values worked out by hand. Crates come from the shared fixture; Plain
 * and AddSheet add flat ground as terrain data or as a mesh. Tests that need undisturbed motion
 * switch gravity off first. A physics step lasts 0.02 s, which several of the expected numbers
 * rest on.
 */
#include "engine/geometry/TerrainData.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsTest.h"

using namespace engine;

namespace {

struct RigidbodyTest : PhysicsTest {
    static std::shared_ptr<TerrainData> Plain() {
        auto data = std::make_shared<TerrainData>();
        data->size = {40, 0, 40};
        data->Sculpt(41, [](float, float) { return 0.f; });
        return data;
    }
    // The sheet extends 40 m from its position along its own x and z, so the position is a corner
    // and not the middle.
    static MeshCollider& AddSheet(Vec3 position, Quat rotation = {}) {
        Object& sheet = Object::Create("Sheet");
        sheet.SetPose(position, rotation);
        auto& collider = sheet.Add<MeshCollider>();
        collider.SetSharedMesh(std::make_shared<Mesh>(Plain()->BuildMesh()));
        return collider;
    }
};

TEST_F(RigidbodyTest, EachForceModeGivesItsVelocity) {
    // Force and Impulse are divided by the mass of 4, and the first two modes act for one step's
    // time.
    const std::pair<ForceMode, float> cases[] = {{ForceMode::Force, 8 * FrameTime / 4},
                                                 {ForceMode::Acceleration, 8 * FrameTime},
                                                 {ForceMode::Impulse, 8.f / 4},
                                                 {ForceMode::VelocityChange, 8}};
    for (const auto& [mode, speed] : cases) {
        Rigidbody& crate = AddCrate({});
        crate.mass = 4;
        crate.useGravity = false;
        crate.angularDamping = 0;
        // The quarter turn makes the crate's own forward the world's x, which tells a relative
        // force from a world one.
        crate.SetRotation(Euler(0, 90, 0));
        crate.AddRelativeForce({0, 0, 8}, mode);
        crate.AddTorque({0, 0.8f, 0}, mode);
        // Two steps more than needed show that a force is spent after one step.
        RunFrames(3);
        const bool feelsInertia = mode == ForceMode::Force || mode == ForceMode::Impulse;
        EXPECT_THAT(crate.Velocity(), IsNear(Vec3(speed, 0, 0), 1e-4f));
        // The torque is a tenth of the force. A cube of 1 m has an inertia of mass / 6, so for
        // modes that feel it the spin is six times the tenth: an impulse of 0.8 gives 0.8 / (4 /
        // 6) = 1.2.
        EXPECT_NEAR(crate.AngularVelocity().y, speed / 10 * (feelsInertia ? 6 : 1), 1e-4f);
        crate.Owner().DestroyNow();
    }
}

TEST_F(RigidbodyTest, DampingIsPerSecondAndMayExceedOne) {
    Rigidbody& crate = AddCrate({});
    crate.useGravity = false;
    crate.linearDamping = 10;
    crate.SetVelocity({6, 0, 0});
    RunFrames(2);
    // Each step divides the speed by 1 + 10 x 0.02 = 1.2, so even strong damping cannot turn the
    // motion round.
    EXPECT_NEAR(crate.Velocity().x, 6 / 1.2f / 1.2f, 1e-4f);
}

TEST_F(RigidbodyTest, WhatIsNotFiniteIsRefusedByName) {
    Rigidbody& crate = AddCrate({1, 2, 3});
    // Without gravity, any change of place must come from one of the attempts.
    crate.useGravity = false;
    const Vec3 bad(NAN, 0, 0);
    // The last one pairs a sound force with a bad position; it must be refused as a whole, or the
    // crate would move.
    const std::function<void()> attempts[] = {[&] { crate.AddForce(bad); },
                                              [&] { crate.AddTorque(bad); },
                                              [&] { crate.SetVelocity(bad); },
                                              [&] { crate.SetPosition(bad); },
                                              [&] { crate.mass = Infinity; },
                                              [&] { crate.SetCenterOfMass(bad); },
                                              [&] { crate.AddForceAtPosition({1, 0, 0}, bad); }};
    for (const auto& attempt : attempts) {
        attempt();
        RunFrames();
        EXPECT_TRUE(log.TakeError("Crate"));
        EXPECT_EQ(crate.Position(), Vec3(1, 2, 3));
    }
}

TEST_F(RigidbodyTest, AThrownItemDoesNotPassThroughAWall) {
    // Pitched up by 90 degrees, the sheet becomes a wall of no thickness at z 5, centred on the z
    // axis.
    AddSheet({-20, -20, 5}, Euler(-90, 0, 0));
    AddBlock({0, 0, -5}, {40, 40, 0.02f});
    // The last one is first swept by a larger part, which is taken off before the throw.
    const std::pair<float, bool> throws[] = {{5, false},   {12, false},  {50, false}, {-5, false},
                                             {-12, false}, {-50, false}, {50, true}};
    for (const auto& [speed, partTakenOff] : throws) {
        Object& item = Object::Create("Item");
        // The collider is turned, off centre and on a child, so the sweep has to follow the part
        // and not the object's origin.
        AddBoxCollider(item.AddChild("Part", {0.03f, 0, 0}, Euler(20, 30, 0)), Vec3(0.1f));
        auto& body = item.Add<Rigidbody>();
        body.useGravity = false;
        if (partTakenOff) {
            Object& larger = item.AddChild("Larger part");
            AddBoxCollider(larger, Vec3(0.4f));
            // The frame lets physics take in the larger part; otherwise it would come and go
            // unnoticed.
            RunFrames();
            larger.DestroyNow();
        }
        // At 50 m/s the item covers 1 m in a step, ten times its own size and far more than either
        // wall's thickness.
        body.AddForce({0.3f, 0.1f, speed}, ForceMode::Impulse);
        RunFor(2);
        EXPECT_LT(Abs(item.Position().z), 5) << speed << partTakenOff;
        // Dividing by the throw's speed makes one check serve both directions; bouncing back gives
        // a negative value and passes.
        EXPECT_LT(body.Velocity().z / speed, 0.1f) << speed << partTakenOff;
        item.DestroyNow();
    }
}

TEST_F(RigidbodyTest, AFrictionlessBoxGlidesOverTheEdgesOfMeshesAndTerrains) {
    AddSheet({0, 0, 0});
    Object& terrain = Object::Create("Terrain");
    terrain.SetPosition({50, 0, 0});
    terrain.Add<TerrainCollider>().SetData(Plain());
    auto ice = std::make_shared<PhysicsMaterial>();
    ice->friction = 0;
    // With the minimum, the crate's zero wins whatever friction the ground has.
    ice->frictionCombine = PhysicsMaterial::Combine::Minimum;
    for (float x : {5.f, 55.f}) {
        Rigidbody& crate = AddCrate({x, 0.5f, 5});
        crate.Owner().Require<Collider>().SetMaterial(ice);
        // In 3 s the crate goes 18 m and 24 m, crossing many inner edges but staying on the 40 m
        // surface. Catching on one would change its speed or lift it.
        crate.SetVelocity({6, 0, 8});
        RunFor(3);
        EXPECT_THAT(crate.Velocity(), IsNear(Vec3(6, 0, 8), 0.2f)) << x;
        EXPECT_NEAR(crate.Position().y, 0.5f, 0.02f) << x;
    }
}

TEST_F(RigidbodyTest, ItSleepsOnAShelfAndFallsWhenThatGoes) {
    AddGround();
    Collider& shelf = AddBlock({0, 2, 0}, {2, 0.1f, 2});
    Rigidbody& crate = AddCrate({0, 2.5f, 0}, 0.1f);
    // A tilted start makes it tumble first, so it has to come to rest flat before it sleeps.
    crate.SetRotation(Euler(30, 10, 20));
    ASSERT_TRUE(RunUntil([&] { return crate.IsSleeping(); }));
    // The shelf's top is at 2.05, and half of the crate adds 0.05.
    EXPECT_NEAR(crate.Position().y, 2.1f, 0.005f);
    // This has to wake the crate, which would otherwise stay asleep in mid-air.
    shelf.SetEnabled(false);
    RunFor(2);
    EXPECT_NEAR(crate.Position().y, 0.05f, 0.005f);
}

TEST_F(RigidbodyTest, ChildCollidersChangeWhileTheCentreOfMassStays) {
    AddGround();
    Rigidbody& crate = AddCrate({0, 0.5f, 0});
    RunFor(0.2f);
    BoxCollider& base = AddBoxCollider(crate.Owner().AddChild("Base"), {2, 1.2f, 2});
    // Three seconds let the crate settle after each change, and the centre of mass must not shift
    // with the colliders.
    const auto expectHeight = [&](float height) {
        RunFor(3);
        EXPECT_NEAR(crate.Position().y, height, 0.01f);
        EXPECT_EQ(crate.CenterOfMass(), Vec3());
    };
    // The base reaches 0.6 below the crate's middle, more than the crate's own 0.5, and so lifts
    // it. Lowered by 0.2 it reaches 0.8; at a height of 1 it reaches 0.5 + 0.2 = 0.7.
    expectHeight(0.6f);
    base.Owner().SetLocalPosition({0, -0.2f, 0});
    expectHeight(0.8f);
    base.SetSize({2, 1, 2});
    expectHeight(0.7f);
    // At this height only the base is in the way, as the crate's underside is at 0.2.
    EXPECT_EQ(Physics::Raycast({{5, 0.1f, 0}, Axis::Left}).value().collider.Get(), &base);
    // Without the base touching the ground, the crate sinks back onto its own underside. Allowing
    // the layer again must push the sunken base out.
    base.SetExcludedLayers(LayerMask::Of(Layers::Default));
    expectHeight(0.5f);
    base.SetExcludedLayers({});
    expectHeight(0.7f);
    Physics::SetLayersCollide(31, Layers::Default, false);
    base.Owner().SetLayer(31);
    expectHeight(0.5f);
}

TEST_F(RigidbodyTest, AKinematicLoadRidesAlongAndNeverPushes) {
    Rigidbody& carrier = AddCrate({});
    carrier.useGravity = false;
    carrier.interpolation = Interpolation::Interpolate;
    Rigidbody& load = AddCrate({0, 0.3f, 0});
    // Becoming kinematic must drop this speed, and the impulse given later must have no effect.
    load.SetVelocity({1, 0, 0});
    load.SetKinematic(true);
    load.Owner().SetParent(&carrier.Owner());
    load.AddForce({9, 0, 0}, ForceMode::Impulse);
    carrier.SetVelocity({0, 0, 10});
    // Frames longer than a step hold sometimes one step and sometimes two, and the load must still
    // stay in place on the interpolated carrier.
    RunFrames(30, 1 / 30.f);
    EXPECT_EQ(carrier.Velocity(), Vec3(0, 0, 10));
    // Riding along does not count as a velocity of its own.
    EXPECT_EQ(load.Velocity(), Vec3());
    EXPECT_THAT(load.Owner().LocalPosition(), IsNear(Vec3(0, 0.3f, 0), 1e-5f));
}

TEST_F(RigidbodyTest, InterpolationShowsEvenMotionAndATeleportAtOnce) {
    Rigidbody& crate = AddCrate({});
    crate.useGravity = false;
    crate.interpolation = Interpolation::Interpolate;
    crate.SetVelocity({30, 0, 0});
    // Frames of 1/30 s hold one or two steps, while at 1/120 s some hold none. Uninterpolated, the
    // crate would jump by 0.6 m at a step; the drawn motion should be 1 m and 0.25 m a frame.
    for (float frameTime : {1 / 30.f, 1 / 120.f}) {
        RunFrames(3, frameTime);
        for (int frame = 0; frame < 20; ++frame) {
            const float before = crate.Owner().Position().x;
            RunFrames(1, frameTime);
            EXPECT_NEAR(crate.Owner().Position().x - before, 30 * frameTime, 1e-3f);
        }
    }
    // The body takes over the new place at once, before a frame runs, and keeps its velocity: the
    // next step adds 30 x 0.02 = 0.6.
    crate.Owner().SetPosition({0, 100, 0});
    EXPECT_EQ(crate.Position(), Vec3(0, 100, 0));
    RunFrames(1);
    EXPECT_THAT(crate.Position(), IsNear(Vec3(0.6f, 100, 0), 1e-4f));
}

}  // namespace
