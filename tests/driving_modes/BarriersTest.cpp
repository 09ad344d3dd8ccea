#include "driving_modes/routes/RaceBarriers.h"
#include "support/EngineTest.h"
#include "vehicle_control/ai/Zelk_AIWaypointsContainer.h"

using namespace engine;
using Tavrin::Races::RaceBarriers;

namespace {

class Barriers : public EngineTest {
protected:
    /// A path through the points, and barriers with a template ready to place along it.
    void Load(const std::vector<Vec3>& points) {
        LoadScene("Corners", [&] {
            Object& container = Object::Create("Route");
            for (const Vec3& point : points)
                container.AddChild("Waypoint", point).Add<Zelk_Waypoint>();
            path = container.Add<Zelk_AIWaypointsContainer>();
            barriers = Object::Create("Barriers").Add<RaceBarriers>();
            barriers->_barrierTemplate = Object::CreateTemplate("Barrier");
        });
        RunFrames();
    }

    Ref<Zelk_AIWaypointsContainer> path;
    Ref<RaceBarriers> barriers;
};

/// Up +z to a corner at (0, 0, 100), then 100 m on the way out.
std::vector<Vec3> Bend(Vec3 out) {
    const Vec3 corner{0, 0, 100};
    return {{0, 0, 0}, corner, corner + out * 100.f};
}

Vec3 Turned(float degrees) {
    return Euler(0, degrees, 0) * Axis::Forward;
}

/// The barrier placed beyond the corner of a bend, if any.
const Object* AtTheCorner(const RaceBarriers& barriers) {
    for (const Object* barrier : barriers.SpawnedBarriers()) {
        if (Distance(barrier->Position(), Vec3(0, -2.3f, 108)) < 1e-3f)
            return barrier;
    }
    return nullptr;
}

TEST_F(Barriers, StandBeyondEachSharpCornerOfTheClosedPath) {
    Load({{0, 0, 0}, {0, 0, 100}, {100, 0, 100}, {100, 0, 0}});
    barriers->PlaceBarriers(*path);
    EXPECT_EQ(barriers->SpawnedBarriers().size(), 4u) << "the way back to the start has corners too";
    barriers->ClearBarriers();
    EXPECT_TRUE(barriers->SpawnedBarriers().empty());
}

TEST_F(Barriers, FaceTheWayOutOfATurnAndAcrossASharperOne) {
    struct Case {
        Vec3 out;
        bool placed;
        Vec3 facing;
    };
    const Case cases[] = {
        {Turned(39), false, {}},                                        // a gentle bend
        {Turned(41), true, Turned(41)},                                 // just past the threshold
        {{1, 0, 0}, true, {1, 0, 0}},                                   // a right angle: the way out
        {Turned(135), true, -Normalized(Axis::Forward + Turned(135))},  // sharper: back across the corner
        {{0, 0, -1}, true, {1, 0, 0}},                                  // straight back: across the road
    };
    for (const Case& bend : cases) {
        Load(Bend(bend.out));
        barriers->PlaceBarriers(*path);
        const Object* barrier = AtTheCorner(*barriers);
        ASSERT_EQ(barrier != nullptr, bend.placed) << ToText(bend.out);
        if (barrier)
            EXPECT_THAT(barrier->Forward(), IsNear(bend.facing, 1e-3f)) << ToText(bend.out);
    }
}

}  // namespace
