/*
 * Turns the town's roads into what races need to find a route, and equips each race with a route
 * and opponents. The constructor makes the shared part once: segments with nodes, a graph of which
 * road meets which, and a barrier template. Equip then adds a route object per race, whose applier
 * gets that graph and the race's waypoint container, the same container that its racers drive by.
 */
#include "content/missions/RaceTracks.h"

#include "content/missions/RaceSigns.h"
#include "content/town/RoadNetwork.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race_Vehicle.h"
#include "driving_modes/missions/Pelto_MissionPlaces.h"
#include "driving_modes/routes/RaceBarriers.h"
#include "driving_modes/routes/RaceRouteToZelkWaypointsApplier.h"
#include "engine/storage/AssetFiles.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle_control/ai/Zelk_AIWaypointsContainer.h"

using namespace engine;
using namespace Tavrin::Races::Routes;

namespace Tavrin::Content {
namespace {

constexpr float NodeHeight = 0.5f;

void AddSegment(Object& parent, const Town::Road& road) {
    Object& segment = parent.AddChild(road.id);
    // The graph names its segments and neighbours by this same road id, so the two must stay in
    // step.
    segment.Add<RaceRouteSegment>()._segmentId = road.id;
    const std::vector<Vec3> line = road.CenterLine();
    for (std::size_t i = 0; i < line.size(); ++i) {
        auto& node = segment.AddChild(Format("Node {0}", i), line[i] + Axis::Up * NodeHeight).Add<RaceRouteNode>();
        // The first and last nodes are where a segment joins others: a line of three points gives
        // connectors at 0 and 2.
        node._isConnector = i == 0 || i == line.size() - 1;
    }
}

std::shared_ptr<RaceRouteConfig> TownGraph() {
    auto graph = std::make_shared<RaceRouteConfig>();
    graph->name = "Town";
    for (int road = 0; road < std::ssize(Town::Roads()); ++road) {
        SegmentGraphNode& entry = graph->_segments.emplace_back();
        entry.SetId(Town::Roads()[road].id);
        for (const int neighbor : Town::NeighborsOf(road))
            entry._neighbors.push_back(Town::Roads()[neighbor].id);
    }
    return graph;
}

void AddBarriers(Object& root) {
    auto& barriers = root.Add<Races::RaceBarriers>();
    barriers._barrierTemplate = root.AddChild("Race Barrier");
    barriers._barrierTemplate->SetActive(false);
    // A barrier's pivot is taken to lie `_barrierOffset.y` above a node, which is itself
    // NodeHeight above the road, so the boards are lowered by both to stand on the ground. An
    // offset of 0.25 would give -0.75.
    const float groundAbovePivot = -NodeHeight - barriers._barrierOffset.y;
    Models::AddModel(*barriers._barrierTemplate, "Boards", BarrierShape(), {.position = Axis::Up * groundAbovePivot});
}

}  // namespace

RaceTracks::RaceTracks() : _root(Object::Create("Race Tracks")), _graph(TownGraph()) {
    Object& segments = _root.AddChild("Segments");
    for (const Town::Road& road : Town::Roads())
        AddSegment(segments, road);
    AddBarriers(_root);
}

void RaceTracks::Equip(Pelto_MissionObjective_Race& race, const Opponents& opponents,
                       Pelto_MissionObjectivePosition& playerStart, Pelto_MissionObjectivePosition& enemyStart,
                       bool night) const {
    Object& route = _root.AddChild(race.Name() + " Route");
    race.waypointPath = route.Add<Zelk_AIWaypointsContainer>();

    auto& applier = route.Add<RaceRouteToZelkWaypointsApplier>();
    // Read before the assignments below, so that the scene's own objects and mask have the last
    // word over the file.
    AssetFiles::ReadInto("missions/routes.json", applier);
    applier.generator._config = _graph;
    applier._targetContainer = race.waypointPath;
    applier._raceObjective = race;
    applier._playerStartPosition = playerStart;
    applier._enemyStartPosition = enemyStart;
    applier._finisherGroundLayerMask = LayerMask::Of(Layers::Default);

    for (const Opponents::Car& car : opponents.cars) {
        const ComputerCarDescription description{
            .kind = car.kind, .paint = car.paint, .topSpeed = opponents.topSpeed, .headlights = night};
        BuildRacer(race.Owner().AddChild("Racer"), description).waypointPath = race.waypointPath;
    }
}

APelto_Vehicle& BuildRacer(Object& root, const ComputerCarDescription& description) {
    // The car must be complete before the race component joins it on the same object.
    BuildComputerCar(root, description);
    return root.Add<Pelto_MissionObjective_Race_Vehicle>();
}

}  // namespace Tavrin::Content
