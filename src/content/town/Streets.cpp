/*
 * Lays the town's flat ground from the road network: ribbons for roads, ringed fans for junctions,
 * polygons for lots. AddSurface makes what is seen, while AddFloor hands one shape to both the
 * collider and the navigation mesh, so that the two agree. A road's own surface stops at
 * JunctionReach; the junction carries its ruts further in and fades them. TyreTracks only builds
 * geometry, so several tracks can be summed before AddTyreTracks shows them.
 */
#include "content/town/Streets.h"

#include "content/town/GroundLooks.h"
#include "content/town/Placing.h"
#include "content/town/RoadNetwork.h"
#include "engine/navigation/NavMesh.h"

#include <algorithm>

using namespace engine;
using namespace engine::Shapes;
using Tavrin::Content::Ground;

namespace Tavrin::Town {
namespace {

constexpr int PiecesPerRoad = 3;
constexpr float RutsFadeOver = 16;  ///< metres into a junction
/// Floors and ice that are laid on a lot lie at y = 0, just above it.
constexpr float LotSink = 0.012f;

GroundLooks::Look LookOf(const Road& road) {
    return road.ground == Ground::Asphalt ? GroundLooks::ClearedRoad() : GroundLooks::SnowyRoad();
}

Shape Ribbon(const Road& road, float from, float to, int rows) {
    Shape ribbon =
        Sheet(1, rows, [&](float u, float v) { return road.PointAt(Lerp(from, to, v), (u - 0.5f) * RoadWidth); });
    // Measured from the road's start and not from the ribbon's, so that the ruts run on unbroken
    // from piece to piece and into the junctions.
    for (Shape::Vertex& vertex : ribbon.vertices)
        vertex.uv.y = Lerp(from, to, vertex.uv.y) / GroundLooks::RoadRepeat;
    return ribbon;
}

MeshRenderer& AddSurface(Object& parent, std::string name, Shape shape, GroundLooks::Look look) {
    MeshRenderer& renderer = AddStill(parent, std::move(name), std::move(shape), std::move(look));
    renderer.castShadows = false;
    return renderer;
}

void AddFloor(Object& object, NavMesh& navigation, const Shape& floor, Ground ground) {
    MakeDrivable(object, floor, ground);
    navigation.AddMesh(floor.Build());
}

void AddRoad(Object& parent, NavMesh& navigation, const Road& road) {
    Object& object = parent.AddChild(road.id);
    const std::vector<float> cuts = Spaced(JunctionReach, JunctionSpacing - JunctionReach, PiecesPerRoad);
    Shape whole;
    for (int piece = 0; piece < PiecesPerRoad; ++piece) {
        // Neighbours share a cut, so their edges meet. Three pieces of 9 rows make the 27 steps
        // that SideOf takes along a bent road; change them together, or the kerb leaves the
        // surface's edge.
        const Shape ribbon = Ribbon(road, cuts[piece], cuts[piece + 1], road.bend == 0 ? 2 : 9);
        AddSurface(object, "Surface", ribbon, LookOf(road));
        whole += ribbon;
    }
    AddFloor(object, navigation, whole, road.ground);
}

/// Carries a road's ruts on into the junction, where they fade into its paving. Drawn in the paving's place, so that
/// no pixel there is shaded twice.
void AddRoadEnd(Object& parent, const Junction& junction, const Road& road, const Shape& paving) {
    const bool starts = Distance(road.PointAt(0), junction.center) < 1;
    const float from = starts ? JunctionReach - RutsFadeOver : JunctionSpacing - JunctionReach;
    // The two corners at the mouth lie JunctionReach along and half a road aside, so just over
    // JunctionReach away and opaque; the inner two are nearer and clear. One row is enough for the
    // fade between them.
    Shape end = Ribbon(road, from, from + RutsFadeOver, 1).Recolor([&](const Shape::Vertex& vertex) {
        return Colors::White.WithAlpha(Distance(vertex.position, junction.center) > JunctionReach ? 1 : 0);
    });
    AddSurface(parent, "Road end", end.CutOver(paving), GroundLooks::LaidInto(LookOf(road), GroundLooks::Trodden()))
        .drawDistance = 150;
}

/// From the lane that arrives on each arm to the lanes that leave on the others.
Shape TracksThrough(const Junction& junction, Color color) {
    const auto armOf = [&](int road) {
        return Normalized(Roads()[road].PointAt(JunctionSpacing / 2) - junction.center);
    };
    Shape tracks;
    for (int arriving : junction.roads) {
        for (int leaving : junction.roads) {
            // Rounding snaps each direction to an axis, as the middle of a bent road can lie off
            // it: (0.98, 0, 0.17) becomes (1, 0, 0).
            const Vec3 in = -glm::round(armOf(arriving)), out = glm::round(armOf(leaving));
            const bool turnsLeft = Dot(Cross(Axis::Up, in), out) < -0.5f;
            // With two roads a left bend may be the only way through and keeps its tracks; from
            // three roads on, left turns get none.
            if (arriving == leaving || (turnsLeft && junction.roads.size() > 2))
                continue;
            const Vec3 inLane = Cross(Axis::Up, in) * LaneOffset, outLane = Cross(Axis::Up, out) * LaneOffset;
            // A turn's apex is where the lines of the two lanes cross. Straight on, both offsets
            // are the same, and adding them would put the tracks twice as far aside.
            const Vec3 apex = Dot(in, out) > 0.5f ? inLane : inLane + outLane;
            const Path corner{inLane - in * JunctionReach, apex, outLane + out * JunctionReach};
            tracks += TyreTracks(Rounded(corner, JunctionReach / 2, 8), color);
        }
    }
    return tracks.Move(junction.center);
}

/// A fan of rings out to the outline, `middle` in colour but for its snowy rim.
Shape Paving(Vec3 center, const Path& outline, Color middle) {
    struct Ring {
        float inset;
        float snow;
    };
    // Insets are metres from the outline towards the centre; Infinity gathers the whole first ring
    // in the centre itself.
    constexpr Ring Rings[] = {{Infinity, 0}, {10, 0.05f}, {5, 0.3f}, {1.5f, 1}, {0, 1}};

    std::vector<Path> rows;
    for (const Ring& ring : Rings) {
        Path& row = rows.emplace_back();
        for (Vec3 point : outline)
            row.push_back(MoveTowards(point, center, ring.inset));
        row.push_back(row.front());
    }
    Shape paving;
    for (std::size_t ring = 0; ring < rows.size(); ++ring) {
        for (Vec3 point : rows[ring]) {
            const float snow = Rings[ring].snow + 0.35f * (Noise(point.x / 5, point.z / 5) - 0.4f);
            paving.vertices.push_back({point, Axis::Up, {}, Lerp(middle, GroundLooks::FreshSnow.Shaded(0.97f), snow)});
        }
    }
    const auto columns = std::uint32_t(rows.front().size());
    // A vertex and the one `columns` later are the same outline point on neighbouring rings. The
    // last column only repeats the first and is skipped, or its faces would reach into the next
    // ring. With 12 outline points there are 13 columns, and 12, 25, 38 and 51 are skipped.
    for (std::uint32_t at = 0; at + columns < paving.vertices.size(); ++at) {
        if (at % columns == columns - 1)
            continue;
        paving.AddFace(at, at + columns, at + columns + 1);
        paving.AddFace(at, at + columns + 1, at + 1);
    }
    return paving;
}

void AddJunction(Object& parent, NavMesh& navigation, const Junction& junction) {
    Path outline;
    for (const Path& corner : CornersOf(junction))
        for (Vec3 point : corner)
            if (outline.empty() || (Distance(outline.back(), point) > 0.1f && Distance(outline.front(), point) > 0.1f))
                outline.push_back(point);

    // One snowy road is enough to make the whole junction packed snow, in its colour and its
    // ground alike.
    const bool cleared =
        std::ranges::all_of(junction.roads, [](int road) { return Roads()[road].ground == Ground::Asphalt; });
    const Color middle = cleared ? Color::Hex(0x74767f) : Color::Hex(0xd5d8e2);
    Object& object = parent.AddChild("Junction");
    const Shape paving = Paving(junction.center, outline, middle);
    AddSurface(object, "Surface", paving, GroundLooks::Trodden());
    for (int road : junction.roads)
        AddRoadEnd(object, junction, Roads()[road], paving);
    AddTyreTracks(object, TracksThrough(junction, middle.Shaded(0.62f).WithAlpha(0.6f)));
    AddFloor(object, navigation, Polygon(outline).Facing(Axis::Up), cleared ? Ground::Asphalt : Ground::PackedSnow);
}

void AddLot(Object& parent, NavMesh& navigation, const Lot& lot) {
    const bool ploughed = lot.ground != Ground::DeepSnow;
    const Shape floor = Polygon(lot.Outline()).Facing(Axis::Up).Move(0, -LotSink, 0);
    Object& object = parent.AddChild("Lot");
    // Tints a copy, as the floor itself still goes to the collider and the navigation mesh.
    AddSurface(object, "Surface", Shape(floor).Tint(GroundLooks::FreshSnow.Shaded(ploughed ? 0.98f : 1)),
               ploughed ? GroundLooks::Trodden() : GroundLooks::Drifts());
    AddFloor(object, navigation, floor, lot.ground);

    Shape tracks;
    for (float side : {-1.f, 1.f}) {
        // From 26 m along the near lane, to abreast of the lot's middle, then 28 m in. LaneOffset
        // counts from the middle of the road and the lot's depth from its edge, hence the half
        // width taken off.
        const Path turnIn{lot.PoseAt(side * 26, LaneOffset - RoadWidth / 2).position,
                          lot.PoseAt(side * 0.4f, LaneOffset - RoadWidth / 2).position,
                          lot.PoseAt(side * 0.2f, 28).position};
        tracks += TyreTracks(Rounded(turnIn, 12, 8), Color::Hex(0x8d93a3, 0.55f));
    }
    AddTyreTracks(object, std::move(tracks));
}

}  // namespace

void AddStreets(Object& town, NavMesh& navigation) {
    Object& streets = town.AddChild("Streets");
    for (const Road& road : Roads())
        AddRoad(streets, navigation, road);
    for (const Junction& junction : Junctions())
        AddJunction(streets, navigation, junction);
    for (const Lot& lot : Lots())
        AddLot(streets, navigation, lot);
}

Shape TyreTracks(const Path& path, Color color) {
    constexpr float Repeat = 9;
    // A strip for each rut, since every pixel of a see-through sheet is shaded, and the clear ground between the ruts
    // is wider than they are. Each strip reaches a few texels past its rut, where the texture's coarser levels spread
    // it, and out to the sheet's outer edge.
    constexpr float Margin = 0.075f;
    constexpr float Inner = GroundLooks::RutOffMiddle - GroundLooks::RutHalfWidth - Margin;
    constexpr float Outer = GroundLooks::TracksWidth / 2;
    constexpr float Across[] = {-Outer, -Inner, Inner, Outer};
    Shape tracks;
    float distance = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        // At either end the point stands in for its missing neighbour; that difference is zero,
        // and the other one alone gives the direction.
        const Vec3 before = path[i == 0 ? 0 : i - 1], after = path[std::min(i + 1, path.size() - 1)];
        const Vec3 right = Cross(Axis::Up, Normalized(Normalized(path[i] - before) + Normalized(after - path[i])));
        // The fade takes up the first and the last stretch, so a path of only two points would not
        // show at all.
        const Color shown = i == 0 || i + 1 == path.size() ? color.WithAlpha(0) : color;
        distance += Distance(before, path[i]);
        for (float offset : Across)
            tracks.vertices.push_back({path[i] + right * offset,
                                       Axis::Up,
                                       {0.5f + offset / GroundLooks::TracksWidth, distance / Repeat},
                                       shown});
    }
    // Each point has four vertices, a pair for each rut. Faces join 0 to 1 and 2 to 3, which
    // leaves the ground between the ruts uncovered; three points give 8 triangles.
    for (std::uint32_t at = 0; at + 4 < tracks.vertices.size(); at += 4) {
        for (std::uint32_t strip : {at, at + 2}) {
            tracks.AddFace(strip, strip + 4, strip + 5);
            tracks.AddFace(strip, strip + 5, strip + 1);
        }
    }
    return tracks;
}

void AddTyreTracks(Object& parent, Shape tracks) {
    AddSurface(parent, "Tyre tracks", std::move(tracks), GroundLooks::Tracks()).drawDistance = 80;
}

}  // namespace Tavrin::Town
