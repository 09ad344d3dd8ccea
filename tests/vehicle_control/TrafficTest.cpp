/*
 * Builds the scene the traffic tests drive in: a floor, lanes of linked waypoints, hatchbacks and
 * walls. AddCarAt starts from the switched-off car of AddPooledCar and gives it its pose and
 * waypoint before switching it on, so that both are in place when it wakes.
 */
#include "vehicle_control/TrafficTest.h"

#include "content/GameLayers.h"
#include "content/vehicles/VehicleResources.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"

using namespace engine;
using namespace Tavrin;

TrafficTest::TrafficTest() {
    Content::RegisterVehicleResources();
    // The box is 2 high and centred at -1, so its top lies at y = 0, the value of Floor.
    AddBoxCollider(Object::Create("Floor"), {2000, 2, 2000}, {0, -1, 0});
}

Mirn_Lane& TrafficTest::AddLane(const std::vector<Vec3>& points, float speed) {
    Object& object = Object::Create("Lane");
    auto& lane = object.Add<Mirn_Lane>();
    std::vector<Mirn_Waypoint*> waypoints;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The last point has none after it and repeats the direction of the leg before, so a lane
        // needs at least two points.
        const Vec3 ahead = i + 1 < points.size() ? points[i + 1] - points[i] : points[i] - points[i - 1];
        auto& waypoint = object.AddChild("Point", points[i], LookRotation(ahead)).Add<Mirn_Waypoint>();
        waypoint.targetSpeed = speed;
        waypoint.firstWaypoint = i == 0;
        waypoints.push_back(&waypoint);
    }
    for (std::size_t i = 0; i + 1 < waypoints.size(); ++i) {
        waypoints[i]->nextWaypoint = waypoints[i + 1];
        waypoints[i + 1]->previousWaypoint = waypoints[i];
    }
    return lane;
}

Mirn_CarController& TrafficTest::AddPooledCar() {
    Mirn_SceneManager::Instance();
    Mirn_CarController& car = Instantiate(Content::TrafficTemplate(Content::TrafficKind::Hatchback));
    car.Owner().SetActive(false);
    return car;
}

Mirn_CarController& TrafficTest::AddCarAt(Mirn_Waypoint& waypoint) {
    Mirn_CarController& car = AddPooledCar();
    car.Owner().SetPose(waypoint.Owner().Position(), waypoint.Owner().Rotation());
    car.SetWaypoint(waypoint);
    car.Owner().SetActive(true);
    return car;
}

void TrafficTest::AddWall(Vec3 place) {
    Object& wall = Placed("Wall", place);
    wall.SetLayer(GameLayers::Obstacle);
    // Raising the centre by half the height stands the wall on `place`.
    AddBoxCollider(wall, {8, 3, 1}, {0, 1.5f, 0});
}
