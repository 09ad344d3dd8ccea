/*
 * Lets a computer-driven saloon loop for three seconds round a small square of waypoints, then
 * checks the corner radius calculation on its own. The first test needs a loaded scene with floor,
 * route and car; the second feeds plain lists of points to a static function and compares the
 * radius it returns.
 */
#include "content/vehicles/SaloonVehicle.h"
#include "content/vehicles/VehicleResources.h"
#include "engine/physics/Colliders.h"
#include "support/EngineTest.h"
#include "vehicle_control/ai/Zelk_AI.h"
#include "vehicle_control/ai/Zelk_AIWaypointsContainer.h"

using namespace engine;
using namespace Tavrin;

namespace {

class ComputerDriver : public EngineTest {
protected:
    ComputerDriver() { Content::RegisterVehicleResources(); }

    static void AddFloor() {
        Object& floor = Object::Create("Floor");
        // The box is 1 m thick, so with its centre half a metre down its top lies at y = 0, level
        // with the waypoints.
        floor.SetPosition({0, -0.5f, 0});
        AddBoxCollider(floor, {400, 1, 400});
    }

    /// A closed square of waypoints around the origin, `side` metres across.
    static Zelk_AIWaypointsContainer& AddSquare(float side) {
        Object& route = Object::Create("Route");
        for (const Vec2& corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
            Object& waypoint = route.AddChild("Waypoint");
            waypoint.SetPosition(Vec3(corner.x, 0, corner.y) * (side / 2));
            waypoint.Add<Zelk_Waypoint>();
        }
        return route.Add<Zelk_AIWaypointsContainer>();
    }

    static Zelk_AI& AddRacer(Zelk_AIWaypointsContainer& route) {
        AddFloor();
        Object& root = Object::Create("Racer");
        root.SetPosition({0, 0.6f, 0});
        Content::VehicleDescription description = Content::SaloonDescription();
        description.dressWheel = nullptr;
        auto& driver = Content::BuildVehicle(root, description).AddAddon<Zelk_AI>("Driver");
        driver.waypointsContainer = route;
        driver.loopWaypoints = true;
        return driver;
    }
};

TEST_F(ComputerDriver, OnALoopThatIsAllWithinReachGoesOnDriving) {
    Ref<Zelk_AI> driver;
    LoadScene("Loop", [&] { driver = AddRacer(AddSquare(6)); });
    RunFor(3);
    // Four waypoints give the indexes 0 to 3. With a side of 6 each lies about 4.2 m from the
    // start, so the index has to wrap and not run past the end.
    EXPECT_GE(driver->currentWaypointIndex, 0);
    EXPECT_LT(driver->currentWaypointIndex, 4);
}

TEST(ComputerDriverBends, TheTightestCornerWithinTheScanSetsTheRadius) {
    // A corner that turns back on itself by all but 0.05 radians, after 100 m.
    const Vec3 back{100 * std::sin(0.05f), 0, 100 - 100 * std::cos(0.05f)};
    struct Case {
        const char* name;
        std::vector<Vec3> corners;
        float scan;
        float radius;
    };
    // The expected figure is the leg into the corner over twice the sine of half the angle between
    // its legs. In "the tighter of two" the second corner gives 14.14 / (2 sin 67.5°) = 7.654,
    // below the first one's 21.65. Legs of 2 m would give 1.41, but 5 is expected.
    const Case cases[] = {
        {"straight", {{0, 0, 0}, {0, 0, 100}}, 50, 1000},
        {"right angle", {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}}, 50, 10 / (2 * std::sin(Pi / 4))},
        {"short legs", {{0, 0, 0}, {0, 0, 2}, {2, 0, 2}}, 50, 5},
        {"beyond the scan", {{0, 0, 0}, {0, 0, 60}, {10, 0, 60}}, 50, 1000},
        {"the tighter of two", {{0, 0, 0}, {0, 0, 40}, {10, 0, 50}, {10, 0, 60}}, 100, 7.654f},
        {"a near reversal", {{0, 0, 0}, {0, 0, 100}, back}, 150, 100 / (2 * std::sin(0.025f))},
    };
    for (const Case& each : cases)
        EXPECT_NEAR(Zelk_AI::TightestRadius(each.corners, each.scan), each.radius, each.radius * 1e-3f) << each.name;
}

}  // namespace
