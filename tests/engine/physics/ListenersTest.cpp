/*
 * Puts a recording component on triggers and colliding bodies and compares the enters, stays and
 * exits it hears with what was done to the scene. Ear writes trigger and contact events into the
 * same string, so a test reads the order of events straight from it. Changes made between frames
 * are heard once frames have run.
 */
#include "engine/physics/Listeners.h"

#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsTest.h"

using namespace engine;

namespace {

// Enters and exits from triggers and contacts share one record, so a test should expose an ear to
// one kind at a time.
class Ear : public Component, public TriggerListener, public ContactListener {
public:
    std::string heard;  ///< '+' for an enter, '-' for an exit
    int stays = 0;
    bool leavesOnEnter = false;
    Ref<Collider> lastOther;
    Collision impact;

private:
    void OnTriggerEnter(Collider& other) override {
        heard += '+';
        lastOther = other;
        if (leavesOnEnter)
            Owner().SetActive(false);
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider&) override { heard += '-'; }
    void OnCollisionEnter(const Collision& collision) override {
        heard += '+';
        impact = collision;
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision&) override { heard += '-'; }
};

struct ListenersTest : PhysicsTest {
    // The zone reaches 2 m from the origin along each axis and has no body of its own.
    static Ear& AddZone() { return AddBoxTrigger(Object::Create("Zone"), Vec3(4)).Owner().Add<Ear>(); }
};

TEST_F(ListenersTest, BothSidesHearOfEveryKindOfVisitor) {
    const std::function<void(Object&)> kinds[] = {[](Object& it) {
                                                      // The collider sits on a child while the ear goes on
                                                      // the parent, so events have to reach the object
                                                      // that carries the body.
                                                      it.AddChild("Hull").Add<BoxCollider>();
                                                      it.Add<Rigidbody>().useGravity = false;
                                                  },
                                                  [](Object& it) {
                                                      it.Add<SphereCollider>();
                                                      it.Add<Rigidbody>().SetKinematic(true);
                                                  },
                                                  [](Object& it) {
                                                      it.Add<BoxCollider>().SetTrigger(true);
                                                      it.Add<Rigidbody>().SetKinematic(true);
                                                  },
                                                  [](Object& it) { it.Add<CharacterController>(); }};
    for (const auto& build : kinds) {
        Ear& zone = AddZone();
        Object& visitor = Object::Create("Visitor");
        build(visitor);
        Ear& ear = visitor.Add<Ear>();
        RunFrames(200);
        // The frame of the enter counts as a stay too, hence 200 and not 199.
        EXPECT_EQ(zone.stays, 200) << "also while it sleeps";
        EXPECT_EQ(zone.lastOther.Get(), visitor.GetInChildren<Collider>());

        // A visitor that reaches 0.5 m from its middle ends at 2.1 here, just outside the zone's
        // face at 2; at 2.4 it reaches in to 1.9.
        visitor.SetPosition({0, 0, 2.6f});
        RunFrames();
        visitor.SetPosition({0, 0, 2.4f});
        RunFrames();
        visitor.SetActive(false);
        RunFrames();
        // In, out to 2.6, back to 2.4, and switched off, which counts as an exit.
        EXPECT_EQ(zone.heard, "+-+-");
        EXPECT_EQ(ear.heard, "+-+-");

        visitor.SetActive(true);
        RunFrames();
        // Destroying gives no exit, unlike switching off, so the record below ends with an enter.
        // The visitor's ear is gone from here on.
        visitor.DestroyNow();
        RunFrames();
        EXPECT_EQ(zone.heard, "+-+-+");
        zone.Owner().DestroyNow();
    }
}

TEST_F(ListenersTest, AZoneThatSwitchesItselfOffHearsOneOfManyColliders) {
    Ear& zone = AddZone();
    zone.leavesOnEnter = true;
    Object& car = AddCrate({}).Owner();
    // With the crate's own collider, four lie inside the zone, but only the first may be heard.
    for (int i = 0; i < 3; ++i)
        car.AddChild("Panel").Add<BoxCollider>();
    RunFrames();
    EXPECT_EQ(zone.heard, "+");
    EXPECT_EQ(zone.stays, 0);
}

// Beside an edge of the zone, where the bounds overlap throughout and only the shapes tell.
TEST_F(ListenersTest, AVisitorBesideAnEdgeHearsOfEveryChangeOfShapeOrPlaceOnEitherSide) {
    Ear& zone = AddZone();
    Object& visitor = Object::Create("Visitor");
    visitor.SetPosition({2.4f, 2.4f, 0});
    auto& ball = visitor.Add<SphereCollider>();
    visitor.Add<Rigidbody>().SetKinematic(true);
    // The changes add up. The ball's centre is 0.566 from the edge at (2, 2), so a radius of 0.6
    // reaches it and 0.5 does not. Moving the zone cuts the distance to 0.424, moving the ball
    // makes it 0.636, and the scale of 1.5 gives a radius of 0.75.
    const std::pair<std::function<void()>, std::string> changes[] = {
        {[] {}, ""},
        {[&] { ball.SetRadius(0.6f); }, "+"},
        {[&] { ball.SetRadius(0.5f); }, "+-"},
        {[&] { zone.Owner().SetPosition({0.1f, 0.1f, 0}); }, "+-+"},
        {[&] { visitor.SetPosition({2.55f, 2.55f, 0}); }, "+-+-"},
        {[&] { visitor.SetLocalScale(Vec3(1.5f)); }, "+-+-+"},
    };
    for (const auto& [change, heard] : changes) {
        change();
        // Several frames show that a change is heard once and not again in each frame.
        RunFrames(3);
        EXPECT_EQ(zone.heard, heard);
    }
}

TEST_F(ListenersTest, SceneryAndLayersThatDoNotMeetSetNothingOff) {
    Ear& zone = AddZone();
    // The ground's top cuts through the middle of the zone, yet scenery without a body is not a
    // visitor.
    AddGround();
    Physics::SetLayersCollide(9, Layers::Default, false);
    AddCrate({}).Owner().SetLayer(9);
    RunFrames(2);
    EXPECT_EQ(zone.heard, "");
}

TEST_F(ListenersTest, AContactTellsItsImpulseSpeedAndCollider) {
    Rigidbody& target = AddCrate({0, 0, 30});
    target.SetKinematic(true);
    // The bumper's middle is at z 30 - 25 = 5, so its near face is at 4.5. The target's own
    // collider stays far behind it.
    Collider& bumper = AddBoxCollider(target.Owner().AddChild("Bumper", {0, 0, -25}), {4, 4, 1});
    Rigidbody& crate = AddCrate({});
    crate.mass = 50;
    crate.useGravity = false;
    crate.SetVelocity({0, 0, 10});
    Ear& ear = crate.Owner().Add<Ear>();
    Ear& targetEar = target.Owner().Add<Ear>();
    ASSERT_TRUE(RunUntil([&] { return !ear.heard.empty(); }));

    EXPECT_EQ(ear.impact.collider.Get(), &bumper);
    // The collider is the child that was hit, while the object is the one with the body.
    EXPECT_EQ(ear.impact.object.Get(), &target.Owner());
    // Stopping 50 kg at 10 m/s takes an impulse of 500, told from the listener's side: backwards
    // for the crate, forwards for the target.
    EXPECT_THAT(ear.impact.impulse, IsNear(Vec3(0, 0, -500), 10));
    // The other's velocity less the listener's own: 0 - 10.
    EXPECT_THAT(ear.impact.relativeVelocity, IsNear(Vec3(0, 0, -10), 0.01f));
    EXPECT_THAT(ear.impact.contacts.at(0).normal, IsNear(Axis::Back, 0.01f));
    EXPECT_NEAR(ear.impact.contacts.at(0).point.z, 4.5f, 0.01f);
    EXPECT_THAT(targetEar.impact.impulse, IsNear(Vec3(0, 0, 500), 10));

    RunFrames(3);
    EXPECT_GT(ear.stays, 0);
    crate.SetVelocity({0, 0, -5});
    RunFor(0.5f);
    EXPECT_EQ(ear.heard, "+-");
}

}  // namespace
