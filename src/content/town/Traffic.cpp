/*
 * Builds the graph of waypoints that traffic drives on, the lights that halt it and the spawner
 * that fills it. Each road gets two lanes, linked inside themselves; LinkJunction then ties the
 * last waypoint of each arriving lane to the lanes that leave. ArmsOf gives the view from one
 * junction that both the links and the lights work from. All lanes must exist before the first
 * junction is linked, since arms point into their vector and turns need the waypoints at both
 * ends.
 */
#include "content/town/Traffic.h"

#include "content/GameLayers.h"
#include "content/models/Model.h"
#include "content/town/RoadNetwork.h"
#include "content/town/props/Kit.h"
#include "content/vehicles/TrafficCars.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "vehicle_control/traffic/Mirn_DontSpawnAround.h"
#include "vehicle_control/traffic/Mirn_Lane.h"
#include "vehicle_control/traffic/Mirn_TrafficLight.h"
#include "vehicle_control/traffic/Mirn_TrafficSpawner.h"
#include "vehicle_control/traffic/Mirn_Waypoint.h"

using namespace engine;

namespace Tavrin::Town {
namespace {

using Content::TrafficKind;

constexpr float LaneEnd = 22;          ///< metres from a junction's centre to the first and last waypoints
constexpr int WaypointsPerLane = 9;    ///< 19.5 m apart
// Lies 4.5 m beyond a lane's last waypoint at 22, so that a car reaches the slower waypoint before
// the light.
constexpr float StopLine = 17.5f;      ///< metres from a junction's centre to a red light's stop volume
constexpr float CruiseOnAsphalt = 50;  ///< km/h
constexpr float CruiseOnSnow = 40;
constexpr float BeforeJunction = 30;  ///< km/h at the last waypoint of a lane
constexpr float AfterJunction = 35;   ///< km/h at the first
constexpr float Turning = 20;         ///< km/h in the middle of a turn
constexpr float JunctionArea = 20;    ///< metres about a junction's centre where no car appears

/// A road's lane in one direction.
struct Lane {
    Mirn_Lane* lane = nullptr;
    std::vector<Mirn_Waypoint*> points;
    Mirn_Waypoint& First() const { return *points.front(); }
    Mirn_Waypoint& Last() const { return *points.back(); }
};

struct RoadLanes {
    Lane forward;   ///< from `from` to `to`
    Lane backward;  ///< from `to` to `from`
};

Mirn_Waypoint& AddWaypoint(Object& lane, Vec3 position, Quat rotation, float speed, bool first) {
    // AddChild takes a place relative to the parent, while the callers give one in the world.
    Object& object = lane.AddChild("Waypoint", position - lane.Position(), rotation);
    auto& waypoint = object.Add<Mirn_Waypoint>();
    waypoint.targetSpeed = speed;
    waypoint.radius = 2.5f;
    waypoint.firstWaypoint = first;
    return waypoint;
}

Lane AddLane(Object& network, const Road& road, bool forward) {
    Object& object = network.AddChild(road.id + (forward ? " Forward" : " Backward"));
    Lane lane{.lane = &object.Add<Mirn_Lane>()};
    const float cruise = road.ground == Content::Ground::Asphalt ? CruiseOnAsphalt : CruiseOnSnow;
    const float step = (JunctionSpacing - 2 * LaneEnd) / float(WaypointsPerLane - 1);
    for (int i = 0; i < WaypointsPerLane; ++i) {
        // Both directions count from where their lane starts, forward from 22 m up and backward
        // from JunctionSpacing - 22 m down, so index 0 is the first to be reached. The backward
        // lane takes the other side of the road and is turned about, so that its waypoints face
        // the way its cars go.
        const float along = forward ? LaneEnd + step * float(i) : JunctionSpacing - LaneEnd - step * float(i);
        Pose pose = road.PoseAt(along, forward ? LaneOffset : -LaneOffset);
        if (!forward)
            pose.rotation = pose.rotation * Euler(0, 180, 0);
        const float speed = i == 0 ? AfterJunction : i == WaypointsPerLane - 1 ? BeforeJunction : cruise;
        lane.points.push_back(&AddWaypoint(object, pose.position, pose.rotation, speed, i == 0));
    }
    // The last waypoint's nextWaypoint is left for LinkJunction.
    for (std::size_t i = 0; i + 1 < lane.points.size(); ++i) {
        lane.points[i]->nextWaypoint = lane.points[i + 1];
        lane.points[i + 1]->previousWaypoint = lane.points[i];
    }
    return lane;
}

/// A road as it meets a junction.
struct Arm {
    int road = 0;
    Vec3 outward;  ///< from the junction's centre along the road
    // Points into the vector that ArmsOf was given, which must neither grow nor go while the arm
    // is in use.
    const Lane* incoming = nullptr;
    const Lane* outgoing = nullptr;
};

std::vector<Arm> ArmsOf(int junction, const std::vector<RoadLanes>& lanes) {
    std::vector<Arm> arms;
    const Vec3 center = Junctions()[junction].center;
    for (int road : Junctions()[junction].roads) {
        const Road& info = Roads()[road];
        // A road that starts here leaves by its forward lane and arrives by its backward one; for
        // a road that ends here it is the other way round.
        const bool starts = info.from == junction;
        const Vec3 far = Junctions()[starts ? info.to : info.from].center;
        arms.push_back({.road = road,
                        .outward = Normalized(far - center),
                        .incoming = starts ? &lanes[road].backward : &lanes[road].forward,
                        .outgoing = starts ? &lanes[road].forward : &lanes[road].backward});
    }
    return arms;
}

/// The middle of a turn from the end of one lane to the start of another: a curve's apex, inside the junction.
Mirn_Waypoint& AddTurn(Object& turns, const Mirn_Waypoint& from, Mirn_Waypoint& to, const std::string& name) {
    const Vec3 start = from.Owner().Position();
    const Vec3 end = to.Owner().Position();
    const Vec3 heading = from.Owner().Forward();
    // The end projected onto the line of travel, which for a right-angled turn is where the lines
    // of the two lanes cross.
    const Vec3 corner = start + heading * Dot(end - start, heading);
    // The midpoint of a quadratic Bezier curve with that corner as its control point: from (0, 0)
    // heading along z to (10, 10), the corner is (0, 10) and the apex (2.5, 7.5).
    const Vec3 apex = start * 0.25f + corner * 0.5f + end * 0.25f;
    Object& lane = turns.AddChild(name);
    lane.Add<Mirn_Lane>();
    Mirn_Waypoint& middle = AddWaypoint(lane, apex, LookRotation(end - apex), Turning, true);
    // Only the way out is linked here. The caller links the way in, once it knows which turns the
    // junction offers.
    middle.nextWaypoint = to;
    return middle;
}

enum class Way { Straight, Right, Left };

Way WayTo(Vec3 heading, Vec3 outward) {
    // A road up to about 25 degrees off still counts as straight on. Beyond that the sign of the
    // cross product decides: heading along z, a road along x gives +1, so right.
    if (Dot(heading, outward) > 0.9f)
        return Way::Straight;
    return Cross(heading, outward).y > 0 ? Way::Right : Way::Left;
}

bool IsLit(int junction) {
    return Junctions()[junction].roads.size() >= 3;
}

/// Each lane that ends at the junction goes straight on, and may turn off; where it cannot go straight, it turns.
/// Where lights stand, no lane turns left across traffic that has the same green.
void LinkJunction(Object& turns, int junction, const std::vector<RoadLanes>& lanes) {
    const std::vector<Arm> arms = ArmsOf(junction, lanes);
    for (const Arm& arm : arms) {
        Mirn_Waypoint& end = arm.incoming->Last();
        const Vec3 heading = -arm.outward;
        Mirn_Waypoint* straight = nullptr;
        Mirn_Waypoint* right = nullptr;
        Mirn_Waypoint* left = nullptr;
        for (const Arm& other : arms) {
            if (other.road == arm.road)
                continue;
            const std::string name = Roads()[arm.road].id + " to " + Roads()[other.road].id;
            switch (WayTo(heading, other.outward)) {
            case Way::Straight:
                straight = &other.outgoing->First();
                break;
            case Way::Right:
                right = &AddTurn(turns, end, other.outgoing->First(), name);
                break;
            case Way::Left:
                left = &AddTurn(turns, end, other.outgoing->First(), name);
                break;
            }
        }
        if (straight) {
            end.nextWaypoint = straight;
            // A right turn is the second choice if there is one. A left turn would cross the
            // oncoming lane, so beside a way straight on it is offered only where no lights stand.
            end.interConnectionWaypoint = right ? right : IsLit(junction) ? nullptr : left;
        } else {
            // With no road ahead there is no oncoming traffic, so a left turn is allowed even
            // under lights. A dead end leaves both null.
            end.nextWaypoint = right ? right : left;
            end.interConnectionWaypoint = right ? left : nullptr;
        }
    }
}

struct LightModels {
    Models::Model post;
    Models::Model lamp;
};

const LightModels& LightLooks() {
    static const LightModels looks = [] {
        using namespace Props;
        constexpr Surface Metal = Models::Coat(0x3c4149, Models::Finish::Satin);
        Shape post = Pole({0, 0, 0}, {0, 3.1f, 0}, 0.07f, Metal, 8);
        // The housing spans 2.45 to 3.55 m, around the lamps that AddLight hangs at 2.7, 3.0 and
        // 3.3.
        post += Block({-0.2f, 2.45f, -0.12f}, {0.2f, 3.55f, 0.12f}, Metal, 0.03f);
        post += Block({-0.22f, 3.55f, -0.16f}, {0.22f, 3.59f, 0.14f}, Models::Coat(0xeef3f8), 0);
        return LightModels{.post = post, .lamp = Disc({}, 0.13f, Models::Coat(0x1d2024, Models::Finish::Gloss), 12)};
    }();
    return looks;
}

/// A light at the right of the lane that ends at a junction, with its stop volume across that lane.
Mirn_TrafficLight& AddLight(Object& parent, const Arm& arm, Vec3 center, const std::string& name) {
    const Vec3 heading = -arm.outward;
    const Vec3 right = Cross(Axis::Up, heading);
    const Vec3 place = center + arm.outward * StopLine + right * (RoadWidth / 2 + 0.9f);
    Object& object = parent.AddChild(name, place, LookRotation(heading));
    auto& light = object.Add<Mirn_TrafficLight>();
    Models::AddModel(object, "Post", LightLooks().post);
    const auto lamp = [&](const char* lampName, float height) -> MeshRenderer& {
        // 5 mm in front of the housing's face at z = -0.12, on the side that arriving drivers see,
        // as the light itself faces along their heading.
        return Models::AddModel(object, lampName, LightLooks().lamp, {{0, height, -0.125f}, {}});
    };
    light.redLight = lamp("Red", 3.3f);
    light.yellowLight = lamp("Yellow", 3.0f);
    light.greenLight = lamp("Green", 2.7f);

    Object& stop = object.AddChild("Stop Volume");
    // Set in the world and not relative to the post, which stands beside the road. Centred at 1.2
    // m, the 2.4 m high volume starts at the ground.
    stop.SetPosition(center + arm.outward * StopLine + right * LaneOffset + Axis::Up * 1.2f);
    auto& volume = stop.Add<BoxCollider>();
    volume.SetTrigger(true);
    volume.SetSize({RoadWidth / 2 - 1.4f, 2.4f, 1});
    light.triggerCollider = volume;
    // Green and yellow add up to 19, one less than red.
    light.redTimer = 20;
    light.greenTimer = 16;
    light.yellowTimer = 3;
    return light;
}

/// The lights of the roads along z have the cycle; the others show the opposite.
void AddLights(Object& parent, int junction, const std::vector<RoadLanes>& lanes) {
    const Vec3 center = Junctions()[junction].center;
    const std::vector<Arm> arms = ArmsOf(junction, lanes);
    Object& group = parent.AddChild("Lights " + ToText(junction));
    std::vector<Mirn_TrafficLight*> leading;
    std::vector<Mirn_TrafficLight*> following;
    for (const Arm& arm : arms) {
        Mirn_TrafficLight& light = AddLight(group, arm, center, "Light " + Roads()[arm.road].id);
        (Abs(arm.outward.z) > 0.5f ? leading : following).push_back(&light);
        // Shifts the cycle from junction to junction but not within one: all lights of junction 3
        // start at 21.
        light.timer = float(junction) * 7;
    }
    // The leading lights are set alike, so the first stands for all. A lit junction with a road
    // along x therefore needs one along z too, or at(0) throws.
    for (Mirn_TrafficLight* light : following)
        light->waitForThisLight = leading.at(0);
    group.AddChild("No Spawning", center).Add<Mirn_DontSpawnAround>().radius = JunctionArea;
}

void AddNetwork(Object& root) {
    Object& network = root.AddChild("Lanes");
    std::vector<RoadLanes> lanes;
    // Filled in the order of Roads(), because ArmsOf looks lanes up by the road's index.
    for (const Road& road : Roads())
        lanes.push_back({.forward = AddLane(network, road, true), .backward = AddLane(network, road, false)});
    Object& turns = root.AddChild("Turns");
    Object& lights = root.AddChild("Traffic Lights");
    for (int junction = 0; junction < std::ssize(Junctions()); ++junction) {
        LinkJunction(turns, junction, lanes);
        if (IsLit(junction))
            AddLights(lights, junction, lanes);
    }
}

struct PoolEntry {
    TrafficKind kind;
    int amount;
};

// Ten vehicles in all, two more than maximumActiveVehicles.
constexpr PoolEntry Pool[] = {
    {TrafficKind::Hatchback, 3}, {TrafficKind::Coupe, 2}, {TrafficKind::Saloon, 2},
    {TrafficKind::Van, 2},       {TrafficKind::Bus, 1},
};

void AddSpawner(Object& root, Camera* camera, Hour hour) {
    auto& spawner = root.AddChild("Traffic Spawner", TownCenter).Add<Mirn_TrafficSpawner>();
    for (const PoolEntry& entry : Pool)
        spawner.trafficVehicles.push_back(
            {.trafficVehicle = Content::TrafficTemplate(entry.kind), .amount = entry.amount});
    spawner.maximumActiveVehicles = 8;
    spawner.radius = 230;
    spawner.mainCamera = camera;
    spawner.followType = Mirn_TrafficSpawner::FollowType::FollowCamera;
    spawner.isNight = hour == Hour::Night;
}

}  // namespace

void AddTraffic(Camera* camera, Hour hour) {
    Object& root = Object::Create("Traffic");
    AddNetwork(root);
    AddSpawner(root, camera, hour);
}

}  // namespace Tavrin::Town
