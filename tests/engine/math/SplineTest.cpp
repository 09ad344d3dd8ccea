/*
 * Checks how a spline is read between, at and beyond its knots, including splines that have no
 * length.
 */
#include "engine/math/Spline.h"

#include "support/EngineTest.h"

using namespace engine;

TEST(Spline, ItsParameterFollowsTheDistanceAndNotTheKnots) {
    // Counted by knots, 0.5 would be the middle one at z 10; by distance it is half of the 100 m,
    // z 50.
    const Spline line = Spline::Through({{0, 0, 0}, {0, 0, 10}, {0, 0, 100}});
    EXPECT_NEAR(line.Length(), 100, 0.01f);
    EXPECT_THAT(line.PositionAt(0.5f), IsNear(Vec3(0, 0, 50), 0.01f));
    EXPECT_THAT(line.PositionAt(7), IsNear(Vec3(0, 0, 100), 0.001f));
}

TEST(Spline, HasADirectionAtKnotsWithoutTangents) {
    Spline corner({{.position = {0, 0, 0}}, {.position = {0, 0, 10}}, {.position = {5, 0, 10}}});
    EXPECT_THAT(corner.TangentAt(0), IsNear(Axis::Forward, 0.01f));
    EXPECT_THAT(corner.TangentAt(1), IsNear(Axis::Right, 0.01f));
}

TEST(Spline, WithoutLengthItStaysInPlace) {
    // Nothing here has a direction to normalise, so the tangent must be zero and not NaN.
    for (const Spline& point : {Spline(), Spline::Through({{}}), Spline::Through({{}, {}})}) {
        EXPECT_EQ(point.PositionAt(0.5f), Vec3());
        EXPECT_EQ(point.TangentAt(0.5f), Vec3());
    }
}
