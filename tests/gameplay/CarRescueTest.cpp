/*
 * Checks where a stuck or overturned car is put when the player asks for rescue. Each test builds
 * its own ground and obstacles from boxes, places a car with a body and a collider among them,
 * calls the placing function directly and compares the new pose with one worked out from the box
 * sizes. Lengths are chosen so that a wrong spot, such as the top of an obstacle, gives a clearly
 * different number.
 */
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/CarButtonsUIController.h"
#include "support/EngineTest.h"

using namespace engine;
using Tavrin::UI::CarButtons::CarButtonsUIController;

namespace {

constexpr Vec3 CarSize{1.8f, 1.4f, 4.2f};
// Half the height of 1.4 is 0.7, and with a gap of 0.1 the centre rests at 0.8.
constexpr float RestingHeight = CarSize.y / 2 + 0.1f;  ///< of the car's centre over the ground

class CarRescue : public EngineTest {
protected:
    static Object& AddCar(Vec3 position, Quat rotation, Vec3 size = CarSize) {
        Object& car = Object::Create("Car");
        car.SetPose(position, rotation);
        car.Add<Rigidbody>();
        AddBoxCollider(car, size);
        return car;
    }

    static Object& AddBlock(std::string name, Vec3 center, Vec3 size, Quat rotation = {}) {
        Object& block = Object::Create(std::move(name));
        block.SetPose(center, rotation);
        AddBoxCollider(block, size);
        return block;
    }

    // One unit thick and centred at -0.5, so its top lies at height 0 and heights can be read as
    // distances over the ground.
    static void AddGround() { AddBlock("Ground", {0, -0.5f, 0}, {200, 1, 200}); }

    static float HorizontalDistance(Vec3 a, Vec3 b) { return Distance(Vec2(a.x, a.z), Vec2(b.x, b.z)); }
};

TEST_F(CarRescue, OnOpenGroundACarOnItsRoofIsSetUprightWhereItLay) {
    AddGround();
    Object& car = AddCar({3, 1.5f, 4}, Euler(0, 0, 180));
    auto& body = car.Require<Rigidbody>();
    body.SetVelocity({2, -1, 0});
    RunFrames();
    // Read after the frames, because the car has moved and fallen a little since it was placed.
    const Vec3 lay = car.Position();

    CarButtonsUIController::MoveToStandingSpot(car);
    EXPECT_THAT(car.Position(), IsNear(Vec3(lay.x, RestingHeight, lay.z), 0.01f));
    EXPECT_THAT(car.Up(), IsNear(Axis::Up, 0.001f));
    EXPECT_THAT(car.Forward(), IsNear(Axis::Forward, 0.001f));
    EXPECT_EQ(body.Velocity(), Vec3());
}

TEST_F(CarRescue, ACarStuckInABlockGoesToTheNearestClearSpot) {
    AddGround();
    const Object& crate = AddBlock("Crate", {0, 1, 0}, {4, 2, 8});
    Object& car = AddCar({0, 0.8f, 0}, {});

    CarButtonsUIController::MoveToStandingSpot(car);
    // The crate reaches 2 to the side and 4 ahead. Five to the side clears it, as 5 - 0.9 = 4.1;
    // five ahead does not, as 5 - 2.1 = 2.9. Standing on top of it would give a height of 2.8
    // instead of 0.8.
    EXPECT_NEAR(HorizontalDistance(car.Position(), crate.Position()), 5, 0.01f) << "half the search radius";
    EXPECT_NEAR(car.Position().y, RestingHeight, 0.01f) << "on the ground, not on the crate";
}

TEST_F(CarRescue, ACarUnderALowRoofIsLeftOnTheGroundBelowIt) {
    AddGround();
    // Its underside is at 2.4, above an upright car's top at 1.5, and it reaches 15 each way, so a
    // search of 10 around the car stays beneath it.
    AddBlock("Roof", {0, 2.5f, 0}, {30, 0.2f, 30});
    Object& car = AddCar({0, 1.2f, 0}, Euler(0, 0, 90));

    CarButtonsUIController::MoveToStandingSpot(car);
    EXPECT_LT(car.Position().y, 2.4f) << "never onto the roof";
    EXPECT_THAT(car.Up(), IsNear(Axis::Up, 0.001f));
}

TEST_F(CarRescue, WithNowhereToStandTheCarGoesTheSearchRadiusAhead) {
    struct Case {
        const char* what;
        Vec3 size;
        bool steepGround;
        float radius;
    };
    for (const Case& each : {Case{"nothing below", CarSize, false, 10}, Case{"too steep", CarSize, true, 10},
                             Case{"a long car", {2, 1.6f, 12}, false, 15}}) {
        SCOPED_TRACE(each.what);
        Object* slope = each.steepGround ? &AddBlock("Slope", {0, -5, 0}, {200, 1, 200}, Euler(30, 0, 0)) : nullptr;
        Object& car = AddCar({4, 20, -2}, Euler(0, 90, 0), each.size);

        CarButtonsUIController::MoveToStandingSpot(car);
        // Turned by 90 degrees, the car faces along x. The first case thus ends at x = 4 + 10 = 14
        // and y = 20 + 0.7 + 0.5 = 21.2, the long car at x = 19 and y = 21.3.
        const Vec3 expected{4 + each.radius, 20 + each.size.y / 2 + 0.5f, -2};
        EXPECT_THAT(car.Position(), IsNear(expected, 0.01f));
        EXPECT_THAT(car.Forward(), IsNear(Axis::Right, 0.001f));
        // Removed at once, so that neither this car nor its slope is in the way of the next case.
        car.DestroyNow();
        if (slope)
            slope->DestroyNow();
    }
}

}  // namespace
