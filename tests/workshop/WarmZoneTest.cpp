/*
 * Moves kinematic cars in and out of box triggers and checks three things that hang on it: the
 * frost level, the change event and the bindings of a zone. Cars start at Outside, clear of the
 * zones round the origin, and Move lets time run after each change of place so that the triggers
 * can respond.
 */
#include "workshop/car/WarmZone.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Outline.h"
#include "support/EngineTest.h"
#include "workshop/car/CarFreezeController.h"
#include "workshop/car/WarmZoneFlagTarget.h"

using namespace engine;
using namespace Tavrin::Car;
using testing::ElementsAre;

namespace {

constexpr Vec3 Outside{50, 0, 0};

class WarmZones : public EngineTest {
protected:
    static WarmZone& AddZone(Vec3 center) {
        Object& zone = Object::Create("Zone");
        // The object stays where it was created and only the trigger is shifted. A size of 6
        // reaches 3 m to each side, so a centre at x = 5 covers 2 to 8.
        AddBoxTrigger(zone, Vec3(6), center);
        return zone.Add<WarmZone>();
    }

    static CarFreezeController& AddCar() {
        Object& car = Object::Create("Car");
        car.SetPosition(Outside);
        car.Add<Rigidbody>().SetKinematic(true);
        AddBoxCollider(car, Vec3(1));
        return car.Add<CarFreezeController>();
    }

    void Move(const CarFreezeController& car, Vec3 to) {
        car.Owner().SetPosition(to);
        RunFor(0.3f);
    }
};

TEST_F(WarmZones, FrostKeepsItsPaceHoweverOftenItIsEnabled) {
    CarFreezeController& car = AddCar();
    car.SetEnabled(false);
    car.SetEnabled(true);
    // Frost grows by one a second: 10 after 10 s, and 105 s would give 105 but for the cap at 100.
    // Were the toggling above to start a second count, this would read 20.
    RunFor(10);
    EXPECT_NEAR(car.Frozen(), 10, 0.1f);
    RunFor(95);
    EXPECT_EQ(car.Frozen(), 100);
    AddZone(Outside);
    RunFor(10);
    EXPECT_NEAR(car.Frozen(), 50, 0.3f);
}

TEST_F(WarmZones, ACarIsWarmUntilItHasLeftTheLastZone) {
    AddZone({0, 0, 0});
    WarmZone& second = AddZone({5, 0, 0});
    CarFreezeController& car = AddCar();
    std::vector<bool> changes;
    car.WarmZoneChanged.Add([&](bool isWarm) { changes.push_back(isWarm); });
    // The zones cover -3 to 3 and 2 to 8, so the car is in the first, then in both, then in the
    // second alone. Leaving the first must raise no event.
    for (const float x : {0.f, 2.5f, 6.f})
        Move(car, {x, 0, 0});
    EXPECT_THAT(changes, ElementsAre(true));
    // Nothing runs between this and the check, so switching off an occupied zone has to report the
    // exit at once.
    second.SetEnabled(false);
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(WarmZones, BindingsFollowTheFirstCarInAndTheLastOneOut) {
    Object& heater = Object::Create("Heater");
    auto& flags = heater.Add<WarmZoneFlagTarget>();
    flags._flags = {{"Busy"}};
    auto& glow = heater.Add<Outline>();
    auto& lamp = heater.Add<Light>();
    WarmZone& zone = AddZone({});
    zone._flagBindings = {{flags, "Busy", true, false}};
    zone._memberBindings = {{glow, "highlighted", true, false},
                            {lamp, "enabled", true, false},
                            {lamp, "range"},
                            {lamp, "isActiveAndEnabled"},
                            {lamp, "wattage"}};
    const CarFreezeController& first = AddCar();
    const CarFreezeController& second = AddCar();

    Move(first, {});
    Move(second, {});
    Move(first, Outside);
    EXPECT_TRUE(*flags.TryGetBool("Busy") && glow.highlighted && lamp.Enabled());
    // Two cars have entered and one has left by now, yet each unusable binding may be logged only
    // once.
    EXPECT_EQ(log.Count("WarmZone: Member 'Light.range' is a field but not bool."), 1);
    EXPECT_EQ(log.Count("WarmZone: Member 'Light.isActiveAndEnabled' is a property but not writable bool."), 1);
    EXPECT_EQ(log.Count("WarmZone: Can't find member 'Light.wattage'."), 1);

    Move(second, Outside);
    EXPECT_FALSE(*flags.TryGetBool("Busy") || glow.highlighted || lamp.Enabled());
}

}  // namespace
