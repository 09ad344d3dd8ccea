/*
 * Holds crates with joints to the world or to each other and checks where limits, impulses and
 * constraints leave them. Lock starts a joint with its motions locked, and each test then loosens
 * or retargets what it needs. Time passes only through the frame helpers, so changes to a joint
 * between them show whether it follows while in use.
 */
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/ParentConstraint.h"
#include "engine/physics/PhysicsTest.h"

using namespace engine;

namespace {

struct JointTest : PhysicsTest {
    // Without a second body the joint holds on to the world.
    static ConfigurableJoint& Lock(Rigidbody& body, Rigidbody* to = nullptr) {
        auto& joint = body.Owner().Add<ConfigurableJoint>();
        joint.connectedBody = to;
        joint.SetMotions(JointMotion::Locked);
        return joint;
    }
    void Twist(Rigidbody& body, Vec3 acceleration) {
        for (int step = 0; step < 250; ++step) {
            // A push lasts for one step, so it is given again before each. As an acceleration it
            // does not depend on the crate's inertia.
            body.AddTorque(acceleration, ForceMode::Acceleration);
            RunFrames();
        }
    }
};

TEST_F(JointTest, LimitsHoldAndChangeLive) {
    Rigidbody& lid = AddCrate({0, 5, 0});
    lid.angularDamping = 2;
    ConfigurableJoint& hinge = Lock(lid);
    // The hinge sits on the back edge, so once the X axis is loosened the lid's own weight turns
    // it downwards.
    hinge.anchor = {0, 0, -0.5f};
    RunFor(3);
    EXPECT_THAT(lid.Position(), IsNear(Vec3(0, 5, 0), 1e-3f));

    hinge.angularXMotion = JointMotion::Limited;
    hinge.lowAngularXLimit.limit = -70;
    hinge.highAngularXLimit.limit = 20;
    RunFor(3);
    // Positive pitch lowers the front, so gravity rests the lid on the high limit; the twist below
    // lifts it against the low one.
    EXPECT_LT(Angle(lid.Rotation(), Euler(20, 0, 0)), 1);
    Twist(lid, {-40, 0, 0});
    EXPECT_LT(Angle(lid.Rotation(), Euler(-70, 0, 0)), 1);

    hinge.SetMotions(JointMotion::Free);
    RunFor(1);
    EXPECT_LT(lid.Position().y, 1);
}

TEST_F(JointTest, ADoorSwingsPastARightAngleAboutY) {
    Rigidbody& door = AddCrate({});
    ConfigurableJoint& hinge = Lock(door);
    hinge.angularYMotion = JointMotion::Limited;
    // The sine of 120 degrees equals that of 60, so a limit past the right angle shows whether the
    // whole angle is measured.
    hinge.angularYLimit.limit = 120;
    Twist(door, {0, 3, 0});
    EXPECT_LT(Angle(door.Rotation(), Euler(0, 120, 0)), 1);
}

TEST_F(JointTest, JoinedBodiesShareAnImpulseAndDoNotCollide) {
    Rigidbody& first = AddCrate({});
    // The crates are 1 m wide and overlap by half. If they collided, they would be pushed apart.
    Rigidbody& second = AddCrate({0.5f, 0, 0});
    first.useGravity = second.useGravity = false;
    Lock(second, &first);
    first.AddForce({4, 0, 0}, ForceMode::Impulse);
    RunFor(1);
    // The impulse of 4 is shared by two bodies of equal mass, which gives each half of the speed
    // one alone would get.
    EXPECT_THAT(second.Velocity(), IsNear(Vec3(2, 0, 0), 0.01f));
    EXPECT_THAT(second.Position() - first.Position(), IsNear(Vec3(0.5f, 0, 0), 0.005f));

    // With its partner gone the joint must let go and not tie the second crate to the world
    // instead.
    first.Owner().DestroyNow();
    RunFor(1);
    EXPECT_THAT(second.Velocity(), IsNear(Vec3(2, 0, 0), 0.01f));
}

TEST_F(JointTest, ABodyConnectedOutOfPlaceIsDrawnInGently) {
    Rigidbody& trailer = AddCrate({0.6f, 0, 0});
    // The connected anchor thus stays at the world's origin, 0.6 m from the trailer, and is not
    // fitted to where the trailer stands.
    Lock(trailer).autoConfigureConnectedAnchor = false;
    for (int step = 0; step < 50; ++step) {
        RunFrames();
        // Closing 0.6 m in a single step of 0.02 s would take 30 m/s.
        EXPECT_LT(Length(trailer.Velocity()), 2.1f);
    }
    EXPECT_THAT(trailer.Position(), IsNear(Vec3(), 1e-3f));
}

TEST_F(JointTest, APanelFollowsItsSourceOnAnInterpolatedBodyWithoutBeingFelt) {
    Rigidbody& car = AddCrate({});
    car.useGravity = false;
    car.interpolation = Interpolation::Interpolate;
    Object& tilt = car.Owner().AddChild("Tilt");
    Rigidbody& panel = AddCrate({0, 0, 1});
    // A panel this heavy would visibly slow or turn the car if the joint passed its pull back.
    panel.mass = 10;
    panel.Owner().SetParent(&car.Owner());
    Lock(panel, &car).pullsConnectedBody = false;
    auto& constraint = panel.Owner().Add<ParentConstraint>();
    constraint.sources = {{.object = tilt, .translationOffset = {0, 0, 1}}};
    RunFrames();

    tilt.SetLocalEuler({-30, 0, 0});
    car.SetVelocity({0, 0, 40});
    // Frames of 1/70 s do not line up with the physics steps, so an offset between drawn and
    // simulated places would show.
    RunFrames(50, 1 / 70.f);
    // The offset of 1 m ahead, pitched up by 30 degrees, becomes sin 30 = 0.5 up and cos 30 =
    // 0.866 ahead.
    EXPECT_THAT(panel.Owner().LocalPosition(), IsNear(Vec3(0, 0.5f, 0.866f), 1e-3f));
    EXPECT_LT(Angle(panel.Owner().Rotation(), tilt.Rotation()), 0.1f);

    // Only the height still follows the source; along z the joint brings the panel back to 1.
    constraint.translationAxes = {.y = true};
    constraint.rotationAxes = {};
    RunFrames(5, 1 / 70.f);
    for (int frame = 0; frame < 20; ++frame) {
        RunFrames(1, 1 / 70.f);
        EXPECT_THAT(panel.Owner().LocalPosition(), IsNear(Vec3(0, 0.5f, 1), 1e-3f));
    }
    EXPECT_EQ(car.Velocity(), Vec3(0, 0, 40));
}

}  // namespace
