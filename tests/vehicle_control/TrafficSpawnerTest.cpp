/*
 * Tests the spawner that switches pooled traffic cars on and off around itself, and the traffic
 * light that opens and closes a stop volume. The spawner tests lay straight lanes, create a
 * spawner and either let it run or place single pooled cars and ask CheckTraffic about them.
 * Active cars are also looked up in the scene manager's shared list, which has to agree with what
 * is switched on. The light tests let time run and compare the state at chosen moments.
 */
#include "vehicle_control/TrafficTest.h"

#include "engine/physics/Colliders.h"
#include "vehicle_control/traffic/Mirn_DontSpawnAround.h"
#include "vehicle_control/traffic/Mirn_TrafficLight.h"
#include "vehicle_control/traffic/Mirn_TrafficSpawner.h"

using namespace engine;
using namespace Tavrin;

namespace {

class TrafficSpawner : public TrafficTest {
protected:
    /// A lane along x whose waypoints lie every 10 m from `from` to `to`.
    Mirn_Lane& AddStraightLane(float from, float to, float z = 0) {
        // Both ends are included: from 0 to 100 makes eleven waypoints.
        std::vector<Vec3> points;
        for (float x = from; x <= to; x += 10)
            points.emplace_back(x, 0, z);
        return AddLane(points);
    }

    // The pool holds `amount` cars of one kind. The caller's function runs after the defaults, so
    // it can override them.
    Mirn_TrafficSpawner& AddSpawner(int amount, const std::function<void(Mirn_TrafficSpawner&)>& setUp = {}) {
        Mirn_SceneManager::Instance();
        return Object::Create("Spawner").Add<Mirn_TrafficSpawner>([&](Mirn_TrafficSpawner& spawner) {
            spawner.trafficVehicles = {{&Content::TrafficTemplate(Content::TrafficKind::Hatchback), amount}};
            spawner.followType = Mirn_TrafficSpawner::FollowType::Off;
            if (setUp)
                setUp(spawner);
        });
    }

    // The car is moved before it is switched on, so it does not appear at its old place first.
    static void ActivateAt(Mirn_TrafficSpawner& spawner, Mirn_CarController& car, Vec3 place) {
        car.Owner().SetPosition(place);
        spawner.ActivateVehicle(car, true);
    }

    // Counts the pooled cars that are switched on; the list itself keeps its size, as switched-off
    // cars stay in it.
    static int ActiveCount(const Mirn_TrafficSpawner& spawner) {
        return int(std::ranges::count_if(spawner.spawnedTrafficVehicles,
                                         [](const Ref<Mirn_CarController>& car) { return car->Owner().ActiveSelf(); }));
    }
};

TEST_F(TrafficSpawner, SwitchesCarsOnOnlyInItsRingAndNoMoreThanItsMaximum) {
    AddStraightLane(-400, 400, 0);
    AddStraightLane(-400, 400, 40);
    // Applies the inner limit from the first moment; otherwise early cars could appear inside the
    // ring and spoil the distances collected below.
    Mirn_TrafficSpawner& spawner = AddSpawner(10, [](Mirn_TrafficSpawner& made) {
        made.ignoreCloseRadiusOnEnable = false;
        made.radius = 300;
    });
    ASSERT_EQ(spawner.spawnedTrafficVehicles.size(), 10u);
    std::vector<float> appearedAt;
    // The event is shared by all cars and the listener writes to a local vector, so it is removed
    // again before that vector goes away.
    const ListenerId listening = Mirn_CarController::OnTrafficSpawned.Add(
        [&](Mirn_CarController& car) { appearedAt.push_back(Length(car.Owner().Position())); });
    int most = 0;
    for (int second = 0; second < 12; ++second) {
        RunFor(1);
        most = std::max(most, ActiveCount(spawner));
    }
    Mirn_CarController::OnTrafficSpawned.Remove(listening);
    // Ten cars are pooled but six is the most that may be on, and the lanes have room enough for
    // that number to be reached.
    EXPECT_EQ(most, 6);
    ASSERT_GE(appearedAt.size(), 6u);
    // The inner limit is half the radius: 300 / 2 = 150.
    EXPECT_THAT(appearedAt, testing::Each(testing::AllOf(testing::Gt(150), testing::Lt(300))));
    EXPECT_LE(int(Mirn_SceneManager::Instance().allVehicles.size()), 6);

    Mirn_CarController& someone = *Mirn_SceneManager::Instance().allVehicles.at(0);
    // At 320 m the car is beyond the radius of 300, and one frame is enough to switch it off.
    someone.Owner().SetPosition({0, 0.5f, 320});
    RunFrames();
    EXPECT_FALSE(someone.Owner().ActiveSelf());
}

TEST_F(TrafficSpawner, RightAfterBeingSwitchedOnItMaySpawnCloseBy) {
    // The lane ends 60 m out, well inside the usual close radius of 150, so a car can appear only
    // while that radius is 0.
    AddStraightLane(-60, 60);
    Mirn_TrafficSpawner& spawner = AddSpawner(2, [](Mirn_TrafficSpawner& made) { made.maximumActiveVehicles = 1; });
    RunFrames(3);
    EXPECT_EQ(ActiveCount(spawner), 1);
    EXPECT_EQ(spawner.closeRadius, 0);
    RunFor(1.2f);
    EXPECT_EQ(spawner.closeRadius, 150);
}

TEST_F(TrafficSpawner, ASpawnerSwitchedOffWhileIgnoringTheCloseRadiusGetsItBack) {
    AddStraightLane(-60, 60);
    Mirn_TrafficSpawner& spawner = AddSpawner(1);
    RunFrames(3);
    ASSERT_EQ(spawner.closeRadius, 0);
    // Switched off while the close radius is still 0, the spawner has to restore its setting at
    // that point, not when the delay would have run out.
    spawner.SetEnabled(false);
    EXPECT_TRUE(spawner.autoCalculateCloseRadius);
    // Longer than the delay, so anything left pending from the first period would have had its
    // chance to interfere.
    RunFor(2);
    spawner.SetEnabled(true);
    RunFor(2);
    EXPECT_TRUE(spawner.autoCalculateCloseRadius);
    EXPECT_EQ(spawner.closeRadius, 150);
}

TEST_F(TrafficSpawner, ANoSpawnAreaRejectsOnlyCandidatesInsideIt) {
    AddStraightLane(-60, 60);
    Placed("Quiet", {160, 0, 0}).Add<Mirn_DontSpawnAround>();
    Mirn_TrafficSpawner& spawner = AddSpawner(3);
    RunFrames();
    Mirn_CarController& inside = *spawner.spawnedTrafficVehicles.at(0);
    Mirn_CarController& outside = *spawner.spawnedTrafficVehicles.at(1);
    // This place is 10 m from the centre of the quiet area at x = 160; the other car's place is
    // 330 m from it.
    inside.Owner().SetPosition({170, 0, 0});
    outside.Owner().SetPosition({-170, 0, 0});
    EXPECT_FALSE(spawner.CheckTraffic(inside));
    // The pooled car left standing in the area must not block a place elsewhere.
    EXPECT_TRUE(spawner.CheckTraffic(outside));

    // Only once this car is on does it count as an obstacle to the next candidate.
    ActivateAt(spawner, outside, {-170, 0, 0});
    Mirn_CarController& near = *spawner.spawnedTrafficVehicles.at(2);
    near.Owner().SetPosition({-160, 0, 0});
    EXPECT_FALSE(spawner.CheckTraffic(near)) << "10 m from a car that is on";
}

TEST_F(TrafficSpawner, ANewerSpawnerReplacesTheOlder) {
    AddStraightLane(-60, 60);
    const Ref<Mirn_TrafficSpawner> first = AddSpawner(1);
    RunFrames(2);
    Mirn_TrafficSpawner& second = AddSpawner(1);
    RunFrames(2);
    // The reference becomes empty when its spawner is destroyed, so this shows that the older one
    // is gone and not merely switched off.
    EXPECT_FALSE(first);
    EXPECT_EQ(Mirn_SceneManager::Instance().spawner.Get(), &second);
}

TEST_F(TrafficSpawner, AVehicleSwitchedOffLeavesTheListAtOnce) {
    Mirn_Lane& lane = AddStraightLane(0, 100);
    Mirn_CarController& car = AddCarAt(Point(lane, 0));
    ASSERT_EQ(Mirn_SceneManager::Instance().allVehicles.size(), 1u);
    // No frame is run before the check, so the car must leave the list during the call itself.
    car.Owner().SetActive(false);
    EXPECT_TRUE(Mirn_SceneManager::Instance().allVehicles.empty());
}

class TrafficLightCycle : public TrafficTest {
protected:
    // Builds a light with a stop volume as its child. The volume is a trigger, so it can be
    // detected without physically blocking a car.
    Mirn_TrafficLight& AddLight(std::string name) {
        Object& post = Object::Create(std::move(name));
        auto& light = post.Add<Mirn_TrafficLight>();
        auto& volume = post.AddChild("Stop").Add<BoxCollider>();
        volume.SetTrigger(true);
        light.triggerCollider = volume;
        return light;
    }

    using State = Mirn_TrafficLight::LightState;
};

TEST_F(TrafficLightCycle, RedThenGreenThenYellowWithTheStopVolumeOnAtRedAndYellow) {
    Mirn_TrafficLight& light = AddLight("Light");
    // Times count from the start and lie on either side of each change: red gives way to green at
    // about 30 s, green to yellow at 50 and yellow to red at 52.
    const std::pair<float, State> cycle[] = {
        {1, State::Red},        {29.5f, State::Red},    {31, State::Green}, {49.5f, State::Green},
        {50.5f, State::Yellow}, {51.5f, State::Yellow}, {53, State::Red},
    };
    float now = 0;
    for (const auto& [at, state] : cycle) {
        // Runs only the time still missing, for example 28.5 s between the first two entries, so
        // the moments stay absolute.
        RunFor(at - now);
        now = at;
        EXPECT_EQ(light.lightState, state) << "at " << at << " s";
        EXPECT_EQ(light.triggerCollider->Enabled(), state != State::Green) << "at " << at << " s";
    }
    EXPECT_EQ(light.Owner().Layer(), Layers::Find("Mirn_TrafficLight"));
}

TEST_F(TrafficLightCycle, APairedLightShowsTheOppositeAndFollowsItsOwnCycleThroughItsPartnersYellow) {
    Mirn_TrafficLight& leading = AddLight("Leading");
    Mirn_TrafficLight& following = AddLight("Following");
    following.waitForThisLight = leading;
    // Starts the second light well into its own cycle. While the leading light is red or green the
    // second shows the opposite, whatever its own timer says.
    following.timer = 40;
    RunFor(5);
    EXPECT_EQ(following.lightState, State::Green);
    RunFor(30);
    EXPECT_EQ(leading.lightState, State::Green);
    EXPECT_EQ(following.lightState, State::Red);
    // Now 51 s have passed, so the leading light is yellow and the second goes by its own timer:
    // 40 + 51 = 91, less one full cycle of 52, leaves 39, which falls in green.
    RunFor(16);
    ASSERT_EQ(leading.lightState, State::Yellow);
    EXPECT_EQ(following.lightState, State::Green) << "39 s into its own cycle";
}

}  // namespace
