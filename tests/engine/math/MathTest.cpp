/*
 * Pins down the conventions and edge cases of the math helpers: left-handed rotation in degrees,
 * rounding, damping, curves, seeded random numbers and noise. Computed angles and directions are
 * compared with a tolerance, while degenerate input must give exact fallback values.
 */
#include "support/EngineTest.h"

using namespace engine;

TEST(Rotation, IsLeftHandedAndAppliesRollThenPitchThenYaw) {
    EXPECT_THAT(Cross(Axis::Up, Axis::Forward), IsNear(Axis::Right, 0));
    EXPECT_THAT(Euler(0, 90, 0) * Axis::Forward, IsNear(Axis::Right, 1e-6f));
    EXPECT_THAT(Euler(90, 0, 0) * Axis::Forward, IsNear(Axis::Down, 1e-6f));
    // Traces the order: roll turns Right to Up, pitch turns Up to Forward, and yaw turns Forward
    // back to Right.
    EXPECT_THAT(Euler(90, 90, 90) * Axis::Right, IsNear(Axis::Right, 1e-6f));
    EXPECT_NEAR(SignedAngle(Axis::Forward, Axis::Right, Axis::Up), 90, 1e-4f);
}

TEST(Rotation, EulerAnglesReadBackInOneTurn) {
    // Angles read back from 0 up to 360, so -10 becomes 350 and 725 becomes 5. With a pitch of 90,
    // yaw and roll turn about the same line; the whole turn is read as yaw.
    const std::pair<Vec3, Vec3> cases[] = {{{10, 20, 30}, {10, 20, 30}},
                                           {{-10, -170, -45}, {350, 190, 315}},
                                           {{0, 725, 0}, {0, 5, 0}},
                                           {{90, 40, 0}, {90, 40, 0}}};
    for (const auto& [given, read] : cases)
        EXPECT_THAT(EulerAngles(Euler(given)), IsNear(read, 0.05f));
}

TEST(Rotation, LooksAndTurnsAlongAnyDirection) {
    for (const Vec3& direction : {Vec3(1, 2, -3), Axis::Up, Axis::Down, Axis::Back, Axis::Forward}) {
        EXPECT_THAT(LookRotation(direction) * Axis::Forward, IsNear(Normalized(direction), 1e-5f));
        EXPECT_THAT(FromToRotation(Axis::Forward, direction) * Axis::Forward, IsNear(Normalized(direction), 1e-5f));
    }
    // From 350 to 30 the short way is 40 degrees, so halfway lies 10. Below, a factor of 7 is held
    // to 1.
    EXPECT_NEAR(Angle(Slerp(Euler(0, 350, 0), Euler(0, 30, 0), 0.5f), Euler(0, 10, 0)), 0, 1e-3f);
    EXPECT_NEAR(Angle(Slerp(Quat(), Euler(0, 30, 0), 7), Euler(0, 30, 0)), 0, 1e-3f);
}

TEST(Math, DegenerateInputGivesNoNaN) {
    EXPECT_EQ(Normalized(Vec3(1e-6f, 0, 0)), Vec3());
    EXPECT_EQ(Angle(Vec3(), Axis::Up), 0);
    EXPECT_EQ(LookRotation({}), Quat());
    EXPECT_EQ(Sign(0), 1);
    EXPECT_EQ(RoundToInt(NAN), 0);
    EXPECT_EQ(FloorToInt(1e20f), INT_MAX);
}

TEST(Math, RoundsHalfToEven) {
    for (const auto& [value, rounded] : {std::pair{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-1.5f, -2}})
        EXPECT_EQ(RoundToInt(value), rounded);
}

TEST(Math, SmoothDampArrivesTheShortWayWithoutOvershoot) {
    float angle = 350, velocity = 0;
    for (int frame = 0; frame < 100; ++frame) {
        const float before = std::exchange(angle, SmoothDampAngle(angle, 20, velocity, 0.2f, 0.02f));
        // The angle runs on past 360 to 380, which is 20 one turn later; wrapping or overshooting
        // would make it fall.
        ASSERT_GE(angle, before);
    }
    EXPECT_NEAR(angle, 380, 0.01f);
}

TEST(Curve, SortsItsKeysStepsAtEqualTimesAndClamps) {
    // At 0.5 the curve is a quarter of the way to its key at 2 and eases in: 10 * (3 * 0.0625 - 2
    // * 0.015625) = 1.5625. Of two keys at one time, the one given later holds from that time on.
    const Curve curve{{2, 10}, {0, 0}, {2, 20}, {4, 20}};
    for (const auto& [time, value] : {std::pair{-1.f, 0.f}, {0.5f, 1.5625f}, {1, 5}, {2, 20}, {9, 20}})
        EXPECT_FLOAT_EQ(curve.Evaluate(time), value);
    EXPECT_FLOAT_EQ(Curve::Linear({{0, 0}, {2, 10}}).Evaluate(0.5f), 2.5f);
}

TEST(Random, RepeatsBySeedAndExcludesTheMaximum) {
    Random first(7), second(7);
    std::set<int> seen;
    for (int draw = 0; draw < 200; ++draw) {
        const int value = first.Int(-1, 2);
        ASSERT_EQ(value, second.Int(-1, 2));
        seen.insert(value);
    }
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
}

TEST(Noise, VariesWithinZeroToOne) {
    std::set<float> values;
    for (int i = 0; i < 500; ++i)
        values.insert(Noise(i * 0.37f, 0));
    EXPECT_THAT(*values.begin(), testing::AllOf(testing::Ge(0), testing::Lt(0.3f)));
    EXPECT_THAT(*values.rbegin(), testing::AllOf(testing::Gt(0.7f), testing::Le(1)));
}
