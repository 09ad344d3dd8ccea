/*
 * Turns the edges of roads, junctions and lots into closed kerb loops and raises a snow bank along
 * each. Kerbs gathers open runs and joins them once; AddSnowBanks then walks each loop twice, in
 * short steps for the visible pieces and in long ones for the colliders. Both walks sweep a
 * cross-section along stations, and both need the ploughed ground on the loop's right, since the
 * way out is taken as the left. DistanceToPloughed works from cached rectangles of its own.
 */
#include "content/town/SnowBanks.h"

#include "content/town/GroundLooks.h"
#include "content/town/Placing.h"
#include "content/town/RoadNetwork.h"
#include "engine/geometry/Shapes.h"
#include "engine/physics/Colliders.h"

#include <algorithm>
#include <span>

using namespace engine;
using namespace engine::Shapes;

namespace Tavrin::Town {
namespace {

// Sections of a bank, as (metres out from the kerb, height), from its back to its foot.
constexpr Vec2 FineSection[] = {{BankWidth, -0.2f}, {2.8f, 0.7f},  {2.05f, 0.98f},
                                {1.4f, 0.74f},      {0.8f, 0.24f}, {-0.3f, -0.02f}};
constexpr Vec2 CoarseSection[] = {{BankWidth, -0.2f}, {2, 0.95f}, {0.8f, 0.24f}, {-0.3f, -0.02f}};
/// What a wheel feels: gentler than the picture, so that a car which clips a bank is not thrown over.
constexpr Vec2 Ramp[] = {{1.6f, 0.26f}, {-0.1f, -0.02f}};

constexpr float WallInset = 1.3f;
constexpr float WallThickness = 2;
constexpr float WallHeight = 12;
constexpr float LumpSpacing = 2.2f;
constexpr int RowsPerPiece = 28;
constexpr float CoarseFrom = 45;

/// A point of a kerb, with the way out from it.
struct Station {
    Vec3 position;
    Vec3 outward;
};

/// One side of a road, with the lots on that side let into it.
Path SideOf(int index, float side) {
    const Road& road = Roads()[index];
    Path edge;
    for (float distance : Spaced(JunctionReach, JunctionSpacing - JunctionReach, road.bend == 0 ? 1 : 27))
        edge.push_back(road.PointAt(distance, side * RoadWidth / 2));
    // Reversed so that the road stays on the right: one side runs with the road, the other against
    // it.
    if (side > 0)
        std::ranges::reverse(edge);

    std::vector<Lot> lots = Lots();
    std::erase_if(lots, [&](const Lot& lot) { return lot.road != index || lot.side != side; });
    // In the order in which the edge meets them: side 1 runs backwards, so lots at 40 and 90 come
    // as 90, 40.
    std::ranges::sort(lots, {}, [&](const Lot& lot) { return -side * lot.distance; });
    for (const Lot& lot : lots) {
        const Path outline = lot.Outline();
        edge.insert(edge.end() - 1, outline.begin(), outline.end());
    }
    return edge;
}

// Takes the first run left, then keeps appending whichever run starts within 0.1 m of the loop's
// end, so the runs may come in any order. Each run needs at least one point, and the runs must
// close up among themselves, since the last point is dropped as a repeat of the first.
std::vector<Path> JoinIntoLoops(std::vector<Path> runs) {
    std::vector<Path> loops;
    while (!runs.empty()) {
        Path& loop = loops.emplace_back(Path{runs.front().front()});
        const auto continues = [&](const Path& run) { return Distance(run.front(), loop.back()) < 0.1f; };
        for (auto run = runs.begin(); run != runs.end(); run = std::ranges::find_if(runs, continues)) {
            loop.insert(loop.end(), run->begin() + 1, run->end());
            runs.erase(run);
        }
        loop.pop_back();
    }
    return loops;
}

/// Closed: the first one comes again at the end.
std::vector<Station> StationsAlong(const Path& loop, float longestStep) {
    Path points;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        const Vec3 next = loop[(i + 1) % loop.size()];
        // Rounded, so longestStep is a target: 5 m at 2.2 gives 2 steps of 2.5 m. At least one
        // step keeps each corner of the loop, however short its edge.
        const int steps = std::max(1, RoundToInt(Distance(loop[i], next) / longestStep));
        for (int step = 0; step < steps; ++step)
            points.push_back(Lerp(loop[i], next, float(step) / steps));
    }
    std::vector<Station> stations;
    const std::size_t count = points.size();
    // Runs to count inclusive: the modulo brings the first station again, which closes the skin
    // and the ring of walls.
    for (std::size_t i = 0; i <= count; ++i) {
        const Vec3 here = points[i % count];
        const Vec3 along =
            Normalized(here - points[(i + count - 1) % count]) + Normalized(points[(i + 1) % count] - here);
        // Left of the direction of travel, averaged over the edges before and after.
        stations.push_back({here, Cross(Normalized(along), Axis::Up)});
    }
    return stations;
}

Shape Bank(std::span<const Station> stations, std::span<const Vec2> section, float lumpiness) {
    std::vector<Path> rows;
    for (const Station& station : stations) {
        Path& row = rows.emplace_back();
        for (Vec2 point : section) {
            const Vec3 foot = station.position + station.outward * point.x;
            // Sampled by place and not by row, so that two pieces which share a row get the same
            // heights there and meet without a crack.
            const float lump = Noise(foot.x / 11, foot.z / 11) + Noise(foot.x / 1.7f, foot.z / 1.7f) - 1;
            row.push_back(foot + Axis::Up * (point.y + Max(point.y, 0) * lump * lumpiness));
        }
    }
    return Skin(rows, Ends::Open, 80);
}

/// Grey at the foot, where the traffic splashes it.
Shape Splashed(Shape bank) {
    // With the kerb at y = 0, the foot at -0.02 gives 0, hence trodden snow, and a height of 0.07
    // gives half. Abs keeps the buried back fresh as well: -0.2 gives 1.
    return bank.Recolor([](const Shape::Vertex& vertex) {
        return Lerp(GroundLooks::TroddenSnow, GroundLooks::FreshSnow, Abs(vertex.position.y + 0.02f) / 0.18f);
    });
}

void AddVisibleBank(Object& parent, const Path& kerb) {
    const std::vector<Station> stations = StationsAlong(kerb, LumpSpacing);
    // Pieces overlap by one station, so no gap opens between them. With 60 stations they start at
    // 0, 28 and 56 and hold 29, 29 and 4; the condition keeps a lone last station from becoming a
    // piece.
    for (std::size_t first = 0; first + 1 < stations.size(); first += RowsPerPiece) {
        const auto piece =
            std::span(stations).subspan(first, std::min<std::size_t>(RowsPerPiece + 1, stations.size() - first));
        std::vector<Station> fewer;
        // Every third station and then the last, so that coarse neighbours still meet: 29 stations
        // become 11.
        for (std::size_t i = 0; i + 1 < piece.size(); i += 3)
            fewer.push_back(piece[i]);
        fewer.push_back(piece.back());

        MeshRenderer& renderer =
            AddStill(parent, "Bank", Splashed(Bank(piece, FineSection, 0.55f)), GroundLooks::Drifts());
        renderer.detailLevels = {
            {CoarseFrom, std::make_shared<Mesh>(Splashed(Bank(fewer, CoarseSection, 0.3f)).Build())}};
        renderer.drawDistance = 300;
    }
}

/// Has no friction, so that a car slides along it.
std::shared_ptr<PhysicsMaterial> WallMaterial() {
    auto material = std::make_shared<PhysicsMaterial>();
    material->friction = 0;
    material->frictionCombine = PhysicsMaterial::Combine::Multiply;
    return material;
}

void AddBankColliders(Object& parent, const Path& kerb) {
    const std::vector<Station> stations = StationsAlong(kerb, 40);
    MakeDrivable(parent.AddChild("Ramp"), Bank(stations, Ramp, 0), Content::Ground::DeepSnow);

    const std::shared_ptr<PhysicsMaterial> slippery = WallMaterial();
    for (std::size_t i = 0; i + 1 < stations.size(); ++i) {
        const Vec3 from = stations[i].position + stations[i].outward * WallInset;
        const Vec3 to = stations[i + 1].position + stations[i + 1].outward * WallInset;
        Object& wall = parent.AddChild("Wall", (from + to) / 2.f, LookRotation(to - from));
        wall.SetLayer(Layers::IgnoreRaycast);
        const Vec3 size(WallThickness, WallHeight, Distance(from, to));
        AddBoxCollider(wall, size, {-WallThickness / 2, WallHeight / 2 - 1, 0}).SetMaterial(slippery);
    }
}

/// From a point to a rectangle that is centred on the origin.
float DistanceToRectangle(Vec3 point, Vec2 size) {
    // The max drops an axis on which the point is within the rectangle. For a size of 10 by 20,
    // (8, 14) leaves (3, 4), so 5.
    return Length(glm::max(glm::abs(Vec2(point.x, point.z)) - size / 2.f, 0.f));
}

}  // namespace

const std::vector<Path>& Kerbs() {
    static const std::vector<Path> kerbs = [] {
        std::vector<Path> runs;
        for (int road = 0; road < std::ssize(Roads()); ++road)
            runs.insert(runs.end(), {SideOf(road, -1), SideOf(road, 1)});
        for (const Junction& junction : Junctions())
            std::ranges::copy(CornersOf(junction), std::back_inserter(runs));
        return JoinIntoLoops(std::move(runs));
    }();
    return kerbs;
}

float DistanceToPloughed(Vec3 point) {
    struct Area {
        Vec3 center;
        Vec2 size;
    };
    static const std::vector<Area> areas = [] {
        std::vector<Area> all;
        const auto add = [&](Pose pose, Vec2 size) {
            // Turns the size into the world's axes. This fits quarter turns, where {14, 100}
            // becomes {100, 14}.
            const Vec3 turned = glm::abs(pose.rotation * Vec3(size.x, 0, size.y));
            all.push_back({pose.position, {turned.x, turned.z}});
        };
        for (const Road& road : Roads()) {
            // Halfway between the road's middle and the point `bend` metres across from it, so
            // that a rectangle widened by the bend takes in both.
            const Vec3 middle =
                Lerp(road.PointAt(JunctionSpacing / 2), road.PointAt(JunctionSpacing / 2, -road.bend), 0.5f);
            add({middle, road.PoseAt(0).rotation}, {RoadWidth + Abs(road.bend), JunctionSpacing});
        }
        for (const Junction& junction : Junctions())
            add({junction.center}, Vec2(JunctionSize + 6));
        for (const Lot& lot : Lots())
            add(lot.PoseAt(0, (lot.spur + lot.size.y) / 2), {lot.size.x, lot.spur + lot.size.y});
        return all;
    }();

    float nearest = Infinity;
    for (const Area& area : areas)
        nearest = Min(nearest, DistanceToRectangle(point - area.center, area.size));
    return nearest;
}

void AddSnowBanks(Object& town) {
    Object& banks = town.AddChild("Snow banks");
    for (const Path& kerb : Kerbs()) {
        AddVisibleBank(banks, kerb);
        AddBankColliders(banks, kerb);
    }
}

}  // namespace Tavrin::Town
