#pragma once

#include "content/vehicles/TrafficCars.h"
#include "support/EngineTest.h"
#include "vehicle_control/traffic/Mirn_CarController.h"
#include "vehicle_control/traffic/Mirn_Lane.h"
#include "vehicle_control/traffic/Mirn_SceneManager.h"
#include "vehicle_control/traffic/Mirn_Waypoint.h"

/// A level floor, lanes laid out by hand and the game's traffic cars to drive on them.
class TrafficTest : public EngineTest {
protected:
    TrafficTest();

    /// Linked in the order given, each facing the next. Call it before the scene manager is first asked for.
    Mirn_Lane& AddLane(const std::vector<engine::Vec3>& points, float speed = 50);
    static Mirn_Waypoint& Point(const Mirn_Lane& lane, int index) {
        return *lane.Owner().Children().at(index)->Get<Mirn_Waypoint>();
    }
    /// A hatchback switched off, as the spawner keeps it.
    Mirn_CarController& AddPooledCar();
    /// Switched on at the waypoint, as the spawner does it.
    Mirn_CarController& AddCarAt(Mirn_Waypoint& waypoint);
    static engine::Object& Placed(std::string name, engine::Vec3 position) {
        engine::Object& object = engine::Object::Create(std::move(name));
        object.SetPosition(position);
        return object;
    }
    /// A solid wall across the way at `place`.
    static void AddWall(engine::Vec3 place);

    static constexpr float Floor = 0;
};
