/*
 * Turns the tables of roads and lots into world-space poses and outlines. Road poses come from
 * CenterLineAt, which joins two junction centres and adds the bend; lot poses build on road poses,
 * and lot outlines on lot poses. Junctions() fills its lists of arms from Roads(), and CornersOf
 * reads those lists to choose each corner's shape. The tables refer to each other by position, so
 * reordering one changes what the stored indexes mean.
 */
#include "content/town/RoadNetwork.h"

#include "engine/geometry/Contours.h"

#include <algorithm>

using namespace engine;
using Tavrin::Content::Ground;

namespace Tavrin::Town {
namespace {

constexpr int GridSide = 3;
constexpr float StraightEnd = 50;
constexpr float NodeSpacing = 10;
constexpr float LotCornerRadius = 7;

Vec3 JunctionCenter(int index) {
    // Index 0 gives (-140, 0, 42), and index 5, in column 2 of row 1, gives (260, 0, 242).
    return TownCenter + Vec3(index % GridSide - 1, 0, index / GridSide - 1) * JunctionSpacing;
}

Vec3 CenterLineAt(const Road& road, float distance) {
    const Vec3 start = JunctionCenter(road.from);
    const Vec3 along = Normalized(JunctionCenter(road.to) - start);
    // The sine is squared below so that the swing starts and ends with no slope and joins the
    // straights without a kink. With a bend of 5 the line is 2.5 m off at 75 m, 5 m off at 100 m
    // and back to 0 at 150 m.
    const float swing = std::sin(Pi * InverseLerp(StraightEnd, JunctionSpacing - StraightEnd, distance));
    return start + along * distance + Cross(Axis::Up, along) * (road.bend * swing * swing);
}

bool HasArm(const Junction& junction, Vec3 direction) {
    return std::ranges::any_of(junction.roads, [&](int index) {
        // A bend of 5 m at the middle, 100 m out, barely turns this direction, so the dot product
        // stays near 1 for the matching arm and near 0 or -1 for the others.
        const Vec3 middle = Roads()[index].PointAt(JunctionSpacing / 2);
        return Dot(Normalized(middle - junction.center), direction) > 0.9f;
    });
}

/// The corner between the arm along +y and the arm along +x, either of which may be missing.
Shapes::Contour CornerBetween(bool firstArm, bool secondArm) {
    // Each shape runs from the +y side to the +x side. Two arms give an arc from (8, 32) to (32,
    // 8), and none gives the rounded corner of the paved square. A single arm gives a flare that
    // widens from 8 m at the arm to 16 m, and ends in the middle of the armless side.
    constexpr float Edge = RoadWidth / 2;
    constexpr float Half = JunctionSize / 2;
    if (firstArm && secondArm)
        return Shapes::Arc(Vec2(JunctionReach), JunctionReach - Edge, 180, 270, 10);
    if (!firstArm && !secondArm)
        return Shapes::Rounded(Shapes::Contour{{0, Half}, {Half, Half}, {Half, 0}}, 4, 4, Shapes::Ends::Open);

    Shapes::Contour flare;
    for (float y : Shapes::Spaced(JunctionReach, 0, 12))
        flare.emplace_back(SmoothStep(Edge, Half, InverseLerp(JunctionReach, Half - 3, y)), y);
    if (firstArm)
        return flare;
    // Reversing the order and swapping the axes mirrors the flare for an arm along +x, while the
    // run still goes from +y to +x: from (0, 16) to (32, 8).
    std::ranges::reverse(flare);
    for (Vec2& point : flare)
        point = {point.y, point.x};
    return flare;
}

}  // namespace

Vec3 Road::PointAt(float distance, float right) const {
    return PoseAt(distance, right).position;
}

Pose Road::PoseAt(float distance, float right) const {
    // The heading is taken from points 1 m before and after, so it follows the bend.
    const Quat heading = LookRotation(CenterLineAt(*this, distance + 1) - CenterLineAt(*this, distance - 1));
    return {CenterLineAt(*this, distance) + heading * Axis::Right * right, heading};
}

std::vector<Vec3> Road::CenterLine() const {
    std::vector<Vec3> points;
    // Multiples of 10 are exact in a float, so the comparison does reach 200 and the far
    // junction's centre is included.
    for (float distance = 0; distance <= JunctionSpacing; distance += NodeSpacing)
        points.push_back(CenterLineAt(*this, distance));
    return points;
}

Pose Lot::PoseAt(float x, float z, float yaw) const {
    const Pose edge = Roads()[road].PoseAt(distance, side * RoadWidth / 2);
    // Inward is a right turn from the road's heading on side 1 and a left turn on side -1. For the
    // workshop, the edge is at (0, 0, 34) and inward is -z, so PoseAt(0, 20) lies at (0, 0, 14).
    const Quat inward = edge.rotation * Euler(0, 90 * side, 0);
    return {edge.position + inward * Vec3(x, 0, z), inward * Euler(0, yaw, 0)};
}

std::vector<Vec3> Lot::Outline() const {
    const float half = size.x / 2;
    const float mouth = spur > 0 ? SpurWidth / 2 : half;
    Shapes::Contour corners{{-mouth - 2 * LotCornerRadius, 0}, {-mouth, 0}};
    if (spur > 0)
        corners.insert(corners.end(), {{-mouth, spur}, {-half, spur}});
    corners.emplace_back(-half, spur + size.y);
    // The size is read once, before anything is appended, so only the left half is mirrored.
    // Walking it backwards keeps the outline in one continuous run.
    for (std::size_t i = corners.size(); i-- > 0;)
        corners.emplace_back(-corners[i].x, corners[i].y);

    // The first and last points only gave the mouth's corners their direction.
    const Shapes::Contour rounded = Shapes::Rounded(corners, LotCornerRadius, 4, Shapes::Ends::Open);
    std::vector<Vec3> outline;
    for (std::size_t i = 1; i + 1 < rounded.size(); ++i) {
        const Vec3 point = PoseAt(rounded[i].x, rounded[i].y).position;
        // Points that nearly coincide are dropped, so that no edge of the outline is 0.1 m or
        // shorter.
        if (outline.empty() || Distance(outline.back(), point) > 0.1f)
            outline.push_back(point);
    }
    return outline;
}

const std::vector<Junction>& Junctions() {
    static const std::vector<Junction> junctions = [] {
        std::vector<Junction> grid;
        for (int i = 0; i < GridSide * GridSide; ++i)
            grid.push_back({.center = JunctionCenter(i)});
        // Every road is listed at both of its ends. Roads() must not call Junctions() in turn, as
        // this static is still being initialised here.
        for (int i = 0; i < std::ssize(Roads()); ++i) {
            grid[Roads()[i].from].roads.push_back(i);
            grid[Roads()[i].to].roads.push_back(i);
        }
        return grid;
    }();
    return junctions;
}

const std::vector<Road>& Roads() {
    // A road's position here is its index in Lot::road and Junction::roads, so add new ones at the
    // end. `to` is the junction one east (+1) or one north (+3) of `from`.
    static const std::vector<Road> roads{
        {.id = "Workshop Road", .from = 0, .to = 1},
        {.id = "Market Road", .from = 1, .to = 2},
        {.id = "Park Street", .from = 3, .to = 4},
        {.id = "Foundry Street", .from = 4, .to = 5, .bend = -5},
        {.id = "Pond Lane", .from = 6, .to = 7, .bend = -5, .ground = Ground::PackedSnow},
        {.id = "North Road", .from = 7, .to = 8, .ground = Ground::PackedSnow},
        {.id = "Chapel Lane", .from = 0, .to = 3, .bend = -5, .ground = Ground::PackedSnow},
        {.id = "Forest Lane", .from = 3, .to = 6, .bend = 5, .ground = Ground::PackedSnow},
        {.id = "Lower Avenue", .from = 1, .to = 4},
        {.id = "Upper Avenue", .from = 4, .to = 7},
        {.id = "Depot Road", .from = 2, .to = 5, .ground = Ground::PackedSnow},
        {.id = "Hill Road", .from = 5, .to = 8, .bend = 5, .ground = Ground::PackedSnow},
    };
    return roads;
}

// A lot's mouth is straight, so they all lie on roads without a bend.
const std::vector<Lot>& Lots() {
    using enum Lot::Id;
    static const std::vector<Lot> lots{
        {.id = Workshop, .road = 0, .distance = 140, .size = {40, 31}, .spur = 14},
        {.id = Seller, .road = 1, .distance = 80, .size = {40, 26}, .spur = 14},
        {.id = Fuel, .road = 8, .distance = 100, .size = {36, 34}},
        {.id = Repair, .road = 1, .distance = 135, .side = -1, .size = {28, 36}},
        {.id = Customization, .road = 1, .distance = 65, .side = -1, .size = {28, 36}},
        {.id = Showroom, .road = 0, .distance = 68, .size = {28, 36}},
        {.id = FirstRace, .road = 0, .distance = 88, .side = -1},
        {.id = SecondRace, .road = 9, .distance = 100},
        {.id = ThirdRace, .road = 5, .distance = 65, .side = -1},
        {.id = Checkpoints, .road = 2, .distance = 65},
        {.id = Cones, .road = 10, .distance = 100, .size = {60, 46}},
        {.id = Pursuit, .road = 5, .distance = 135, .side = -1},
        {.id = Park, .road = 2, .distance = 105, .side = -1, .size = {104, 84}, .spur = 14, .ground = Ground::DeepSnow},
    };
    return lots;
}

const Lot& LotOf(Lot::Id id) {
    // There is no search: the table must hold one entry for each id, in the order of the enum.
    return Lots()[int(id)];
}

std::vector<int> NeighborsOf(int road) {
    // Two roads share at most one junction, so no neighbour appears twice. Road 0 gives 6, 1 and
    // 8.
    std::vector<int> neighbors;
    for (int end : {Roads()[road].from, Roads()[road].to})
        for (int other : Junctions()[end].roads)
            if (other != road)
                neighbors.push_back(other);
    return neighbors;
}

std::vector<std::vector<Vec3>> CornersOf(const Junction& junction) {
    std::vector<std::vector<Vec3>> corners;
    for (Vec3 first : {Axis::Forward, Axis::Right, Axis::Back, Axis::Left}) {
        const Vec3 second = Cross(Axis::Up, first);
        std::vector<Vec3>& corner = corners.emplace_back();
        // `first` is the contour's +y and `second`, a quarter turn clockwise, its +x. On a side
        // without an arm, one run ends at the point where the next begins; an arm leaves a gap as
        // wide as the road.
        for (Vec2 point : CornerBetween(HasArm(junction, first), HasArm(junction, second)))
            corner.push_back(junction.center + second * point.x + first * point.y);
    }
    return corners;
}

}  // namespace Tavrin::Town
