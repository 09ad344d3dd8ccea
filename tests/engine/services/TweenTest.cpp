/*
 * Checks tweens by running frames of known length and comparing positions with the easing curve,
 * which has covered three quarters of the way at half time. Delays, sequences, stopping and
 * unscaled time are each tried in turn.
 */
#include "engine/services/Tween.h"

#include "support/EngineTest.h"

using namespace engine;

using TweenTest = EngineTest;

TEST_F(TweenTest, EasesOutToItsEndAfterTheDelayAndCompletesOnce) {
    Object& box = Object::Create("Box");
    int completions = 0;
    const Tween move = Tween::MoveTo(box, {8, 0, 0}, 1).SetDelay(0.5f).OnComplete([&] { ++completions; });

    // Two frames of 0.25 s use up the delay exactly, so the box has not moved yet.
    RunFrames(2, 0.25f);
    EXPECT_EQ(box.Position().x, 0);
    RunFrames(2, 0.25f);
    // Half of the second has passed, and 8 * 0.75 = 6.
    EXPECT_FLOAT_EQ(box.Position().x, 6);
    // Runs two frames past the end, where the box must stay at exactly 8 without a second
    // completion.
    RunFrames(4, 0.25f);
    EXPECT_EQ(box.Position().x, 8);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(move.IsRunning());
}

TEST_F(TweenTest, ASequenceStartsEachStepFromWhereTheLastOneEnded) {
    Object& lid = Object::Create("Lid");
    Object& flap = Object::Create("Flap");
    Tween::TurnBy(lid, {250, 0, 0}, 0.5f)
        .Then(Tween::TurnBy(lid, {20, 0, 0}, 0.5f))
        .With(Tween::MoveTo(flap, {0, 2, 0}, 0.5f));

    RunFrames(1, 0.25f);
    // 250 * 0.75 = 187.5 degrees. Blending straight between the two rotations would take the
    // shorter way, as the turn is over 180.
    EXPECT_LT(Angle(lid.Rotation(), Euler(187.5f, 0, 0)), 0.1f) << "it takes the long way round";
    EXPECT_EQ(flap.Position().y, 0);
    RunFrames(2, 0.25f);
    // Halfway through the second step: 250 + 20 * 0.75 = 265. The flap moves along with that step,
    // not with the first, and is at 2 * 0.75 = 1.5.
    EXPECT_LT(Angle(lid.Rotation(), Euler(265, 0, 0)), 0.1f);
    EXPECT_FLOAT_EQ(flap.Position().y, 1.5f);
}

TEST_F(TweenTest, NeverCompletesOnceStoppedOrOrphaned) {
    Object& stopped = Object::Create("Stopped");
    Object& destroyed = Object::Create("Destroyed");
    for (Object* box : {&stopped, &destroyed})
        Tween::MoveTo(*box, {1, 0, 0}, 0.2f).OnComplete([] { ADD_FAILURE(); });
    RunFrames(2);
    Tween::StopAll(stopped);
    destroyed.DestroyNow();
    RunFor(1);
    // Stopping leaves the box where it was and does not jump to the end.
    EXPECT_LT(stopped.Position().x, 0.5f);
}

TEST_F(TweenTest, OnlyAnUnscaledOneRunsWhileTimeStandsStill) {
    Time::SetScale(0);
    const Tween scaled = Tween::MoveTo(Object::Create("A"), {1, 0, 0}, 0.1f);
    const Tween unscaled = Tween::MoveTo(Object::Create("B"), {1, 0, 0}, 0.1f).Unscaled();
    RunFrames(20);
    EXPECT_TRUE(scaled.IsRunning());
    EXPECT_FALSE(unscaled.IsRunning());
}
