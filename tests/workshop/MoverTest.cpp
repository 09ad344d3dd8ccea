/*
 * Drives a Mover on a body above a 20 x 20 floor and judges it by the resulting positions, angles
 * and collider height. Each test gives an input, lets time run, and only then measures.
 */
#include "workshop/player/Mover.h"
#include "engine/physics/CharacterController.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace Tavrin::Characters;

namespace {

class Walking : public EngineTest {
protected:
    Walking() {
        AddBoxCollider(Object::Create("Floor"), {20, 1, 20}, {0, -0.5f, 0});
        mover._controller = body.Add<CharacterController>();
        mover._controller->SetCenter({0, 1, 0});
        mover._rotationTarget = head;
        mover.Setup(std::make_shared<PlayerConfig>());
        // Steps raised during this first run are not counted, as the listener is attached after
        // it.
        RunFor(0.3f);
        mover.StepPerfomed.Add([this] { ++steps; });
    }

    // Members are built in the order of their declaration, before the constructor's body, so the
    // player must stay above its head and its mover.
    Object& body = Object::Create("Player");
    Object& head = body.AddChild("Head", {0, 1.6f, 0});
    Mover& mover = body.Add<Mover>();
    int steps = 0;
};

TEST_F(Walking, StepsAndBobComeOnlyWhileMoving) {
    const Vec3 restingHead = head.LocalPosition();
    RunFor(2);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(head.LocalPosition(), restingHead);

    mover.SetDirection({0, 1});
    RunFor(1.2f);
    EXPECT_EQ(steps, 2);
    EXPECT_THAT(body.Position(), IsNear(Vec3(0, 0, 6), 0.12f));
    // The direction is still held. At 6 m in 1.2 s, two more seconds lead to about z = 16, past
    // the floor's edge at 10, so the body falls.
    RunFor(2);
    EXPECT_LT(body.Position().y, -3);
}

TEST_F(Walking, OneLookEventDiesAwayAndThePitchStopsAtItsLimit) {
    mover.SetRotation({500, 9000});
    RunFor(3);
    // 500 x 0.02 in the first step, and a fiftieth of what is left in each further one.
    EXPECT_NEAR(body.WorldEuler().y, 10.2f, 0.05f);
    EXPECT_NEAR(head.LocalEuler().x, 89, 0.05f);
}

TEST_F(Walking, CrouchingHalvesTheHeightAndStandingRestoresIt) {
    mover.SetCrouch();
    RunFor(0.4f);
    EXPECT_EQ(mover._controller->Height(), 1);
    EXPECT_NEAR(head.Position().y, 0.8f, 0.05f);
    mover.SetCrouch();
    RunFor(0.4f);
    EXPECT_EQ(mover._controller->Height(), 2);
    EXPECT_NEAR(head.Position().y, 1.6f, 0.05f);
}

}  // namespace
