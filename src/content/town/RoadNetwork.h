#pragma once

#include "content/vehicles/Grounds.h"
#include "engine/math/Math.h"

#include <string>
#include <vector>

/// The one description of the town's roads. The road meshes, race segments, traffic lanes, taxi routes, navigation mesh
/// and minimap all derive from it. Every road is level, at y = 0; north is +z.
namespace Tavrin::Town {

inline constexpr float JunctionSpacing = 200;
inline constexpr float RoadWidth = 16;
inline constexpr float LaneOffset = 3.6f;   ///< from the centre line to the middle of a lane's ruts
inline constexpr float JunctionSize = 32;   ///< the paved square
inline constexpr float JunctionReach = 32;  ///< from its centre to where the rounded corners meet the plain road
inline constexpr engine::Vec3 TownCenter{60, 0, 242};

struct Junction {
    engine::Vec3 center;
    std::vector<int> roads;  ///< indexes into Roads()
};

/// A segment from the centre of one junction to that of the next one east or north. Its last 50 m at each end are
/// straight. Distances along it are measured on the straight line between the two, from 0 to JunctionSpacing.
struct Road {
    std::string id;
    int from = 0;  ///< index into Junctions()
    int to = 0;
    float bend = 0;  ///< metres by which its middle swings to the right
    Content::Ground ground = Content::Ground::Asphalt;

    /// `right` is in metres from the centre line.
    engine::Vec3 PointAt(float distance, float right = 0) const;
    /// Facing from `from` to `to`.
    engine::Pose PoseAt(float distance, float right = 0) const;
    /// 21 points, 10 m apart, with both junctions' centres.
    std::vector<engine::Vec3> CenterLine() const;
};

/// Ploughed ground beside a road, outside the segment graph: a lay-by, or a yard at the end of a spur.
struct Lot {
    enum class Id {
        Workshop,
        Seller,
        Fuel,
        Repair,
        Customization,
        Showroom,
        FirstRace,
        SecondRace,
        ThirdRace,
        Checkpoints,
        Cones,
        Pursuit,
        Park
    };
    static constexpr float SpurWidth = 14;

    Id id = Id::Workshop;
    int road = 0;
    float distance = 0;         ///< along the road, to the middle of its mouth
    float side = 1;             ///< 1 on the road's right, -1 on its left
    engine::Vec2 size{26, 28};  ///< along the road and away from it, without the spur
    float spur = 0;             ///< its length; 0 for a lay-by, which is open on its whole width
    Content::Ground ground = Content::Ground::PackedSnow;

    /// The lot's own space starts at the road's edge, in the middle of the mouth, with +z leading in.
    engine::Pose PoseAt(float x, float z, float yaw = 0) const;
    engine::Vec3 Center() const { return PoseAt(0, spur + size.y / 2).position; }
    /// Round its edge in world space, from the left of the mouth to the right.
    std::vector<engine::Vec3> Outline() const;
};

/// A 3 x 3 grid, row by row from the south-west.
const std::vector<Junction>& Junctions();
/// The 12 segments.
const std::vector<Road>& Roads();
/// In the order of their ids.
const std::vector<Lot>& Lots();
const Lot& LotOf(Lot::Id id);

/// The other roads that meet a road at either end.
std::vector<int> NeighborsOf(int road);
/// The edge of a junction's paving in world space, in four runs, one for each corner, clockwise from above.
std::vector<std::vector<engine::Vec3>> CornersOf(const Junction& junction);

}  // namespace Tavrin::Town
