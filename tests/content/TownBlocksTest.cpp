/*
 * Builds the town's blocks and looks at their mesh vertices from above, against the roads' centre
 * lines and the lots' outlines. Vertices are taken to world space and reduced to x and z, so
 * height plays no part. Each outline carries its bounding rectangle, which lets both distance and
 * inside tests drop far points before walking the edges.
 */
#include "content/town/Blocks.h"
#include "content/town/RoadNetwork.h"
#include "engine/geometry/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

using namespace engine;
using namespace Tavrin::Town;

namespace {

using TownBlocks = EngineTest;

/// From a road's centre line: the road itself and the foot of its banks.
constexpr float KeptClear = RoadWidth / 2 + 4;

/// Points on the ground, with the rectangle round them.
struct Outline {
    std::vector<Vec3> points;
    // Starts inside out so that the first point sets both corners. With no points it stays that
    // way, and Near is then false for every point.
    Vec2 min{Infinity}, max{-Infinity};

    explicit Outline(std::vector<Vec3> around) : points(std::move(around)) {
        for (const Vec3& point : points) {
            min = glm::min(min, Vec2(point.x, point.z));
            max = glm::max(max, Vec2(point.x, point.z));
        }
    }
    bool Near(Vec2 point, float margin) const {
        return glm::all(glm::greaterThan(point, min - margin)) && glm::all(glm::lessThan(point, max + margin));
    }
};

float DistanceToLine(Vec2 point, const Outline& outline) {
    // The distance is exact only for points near the line; farther ones get Infinity, which is
    // enough for a caller that compares with KeptClear.
    if (!outline.Near(point, KeptClear))
        return Infinity;
    const std::vector<Vec3>& line = outline.points;
    float nearest = Infinity;
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec2 a(line[i - 1].x, line[i - 1].z), b(line[i].x, line[i].z);
        // Projects the point on the segment and clamps to its ends. From (0, 0) to (0, 10), the
        // point (3, 14) gives 140 / 100, clamped to 1, so the distance is taken to the end and is
        // 5. Neighbouring points must differ, or the divisor is zero.
        const float along = Clamp01(glm::dot(point - a, b - a) / glm::dot(b - a, b - a));
        nearest = Min(nearest, Distance(point, a + (b - a) * along));
    }
    return nearest;
}

bool Inside(Vec2 point, const Outline& around) {
    // This also turns away an empty outline, for which size() - 1 below would wrap round.
    if (!around.Near(point, 0))
        return false;
    const std::vector<Vec3>& outline = around.points;
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const Vec2 a(outline[i].x, outline[i].z), b(outline[j].x, outline[j].z);
        // Counts the edges crossed on the way to +x; an odd count means inside. In a square from
        // (0, 0) to (10, 10), the point (4, 5) crosses the side at x = 10 but not the one at x =
        // 0. The first comparison also skips level edges, which would divide by zero.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x))
            inside = !inside;
    }
    return inside;
}

}  // namespace

TEST_F(TownBlocks, NothingStandsOnARoadOrALot) {
    Object& town = Object::Create("Town");
    AddBlocks(town, Hour::Night);
    std::vector<Outline> lines, outlines;
    for (const Road& road : Roads())
        lines.emplace_back(road.CenterLine());
    for (const Lot& lot : Lots())
        outlines.emplace_back(lot.Outline());

    std::vector<std::string> misplaced;
    int vertices = 0;
    for (const MeshRenderer* renderer : town.GetAllInChildren<MeshRenderer>()) {
        // The pond is exempt from both rules, with everything under it.
        if (renderer->Owner().IsWithin(town.Descendant("Frozen Pond")))
            continue;
        for (const Vec3& vertex : renderer->mesh->vertices) {
            const Vec3 world = renderer->Owner().PointToWorld(vertex);
            const Vec2 point(world.x, world.z);
            ++vertices;
            for (std::size_t road = 0; road < lines.size(); ++road) {
                if (DistanceToLine(point, lines[road]) < KeptClear)
                    misplaced.push_back(fmt::format("{} on {}", renderer->Owner().Path(), Roads()[road].id));
            }
            for (std::size_t lot = 0; lot < outlines.size(); ++lot) {
                if (Inside(point, outlines[lot]))
                    misplaced.push_back(fmt::format("{} on lot {}", renderer->Owner().Path(), lot));
            }
            // Keeps a failure readable, since one misplaced mesh could add a line for every
            // vertex. The break leaves only this renderer's vertices.
            if (misplaced.size() > 10)
                break;
        }
    }
    // Without this the test would pass on a town with no meshes.
    EXPECT_GT(vertices, 0);
    EXPECT_THAT(misplaced, testing::IsEmpty());
}
