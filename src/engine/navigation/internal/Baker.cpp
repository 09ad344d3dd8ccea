/*
 * Bakes a triangle soup into the bytes of a Detour tile. Bake runs the stages in a fixed order, as
 * each reads what the one before left in the baker: voxels, open ground, then polygons with their
 * height detail. The first stage to fail ends the work with an empty span. The intermediate Recast
 * objects go with the baker, while the packed bytes outlive it.
 */
#include "engine/navigation/internal/Baker.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <numeric>

namespace engine::navigation {
namespace {

// Metres per voxel layer. The agent's height and step are counted in these layers.
constexpr float CellHeight = 0.1f;
// Isolated regions smaller than this are dropped; at a cell size of 0.6 that is 5.76 square
// metres.
constexpr int LeastRegionCells = 16;
// Regions smaller than this are joined to a neighbour where possible, which leaves fewer polygons.
constexpr int MergedRegionCells = 400;
constexpr float OutlineTolerance = 1.3f;  ///< cells
constexpr float LongestEdge = 30;         ///< metres
constexpr float HeightSampleSpacing = 8;  ///< metres
constexpr float HeightTolerance = 0.2f;   ///< metres
// Detour's filter matches polygons by their flag bits, so at least one bit must be set for a
// polygon to be usable.
constexpr unsigned short Passable = 1;

// Recast's objects have their own free functions, so the pointer carries one as its deleter.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

/// Recast's stages: triangles to voxels, voxels to open ground, ground to polygons.
class Baker {
public:
    // The source is kept by reference and must outlive the baker. Height is rounded up so that
    // headroom is not understated: 3 m is 30 layers. The step goes to the nearest layer, so 0.4 m
    // is 4 even if the division is slightly off.
    explicit Baker(const NavMesh& source)
        : _source(source), _heightCells(CeilToInt(source.agentHeight / CellHeight)),
          _stepCells(RoundToInt(source.maxStep / CellHeight)) {}

    bool Rasterize() {
        // Reads the vector as a flat run of floats, three to a corner. It needs at least one
        // triangle, which Bake checks beforehand.
        const float* corners = &_source.triangles.front().x;
        const int count = int(_source.triangles.size() / 3);
        Bounds bounds;
        rcCalcBounds(corners, 3 * count, &bounds.min.x, &bounds.max.x);
        // Extends the grid above the highest triangle by the agent's height.
        bounds.max.y += _source.agentHeight;
        int width = 0;
        int depth = 0;
        rcCalcGridSize(&bounds.min.x, &bounds.max.x, _source.cellSize, &width, &depth);

        std::vector<int> indices(3 * count);
        // The triangles share no corners, so the indices simply count up: 0, 1, 2 for the first,
        // 3, 4, 5 for the next.
        std::iota(indices.begin(), indices.end(), 0);
        // Must start at zero, meaning not walkable, because the next call marks the gentle slopes
        // and leaves the other entries alone.
        std::vector<unsigned char> areas(count);
        rcMarkWalkableTriangles(&_context, _source.maxSlope, corners, 3 * count, indices.data(), count, areas.data());
        return rcCreateHeightfield(&_context, *_voxels, width, depth, &bounds.min.x, &bounds.max.x, _source.cellSize,
                                   CellHeight) &&
               rcRasterizeTriangles(&_context, corners, areas.data(), count, *_voxels, _stepCells);
    }

    bool FindOpenGround() {
        // This goes before the ledge filter: it makes low obstacles such as kerbs walkable, and
        // the ledge filter must still be able to reject spans next to a drop.
        rcFilterLowHangingWalkableObstacles(&_context, _stepCells, *_voxels);
        rcFilterLedgeSpans(&_context, _heightCells, _stepCells, *_voxels);
        rcFilterWalkableLowHeightSpans(&_context, _heightCells, *_voxels);
        // Erosion shrinks the ground by the agent's radius, so a path can later be planned as for
        // a point; 1.2 m at 0.6 m cells is 2 cells. It must precede the distance field, from which
        // the regions are grown.
        return rcBuildCompactHeightfield(&_context, _heightCells, _stepCells, *_voxels, *_ground) &&
               rcErodeWalkableArea(&_context, CeilToInt(_source.agentRadius / _source.cellSize), *_ground) &&
               rcBuildDistanceField(&_context, *_ground) &&
               rcBuildRegions(&_context, *_ground, 0, LeastRegionCells, MergedRegionCells);
    }

    bool TracePolygons() {
        const Owned<rcContourSet> outlines{rcAllocContourSet(), rcFreeContourSet};
        // Recast wants this length in cells: 30 m at 0.6 m is 50.
        const int longestEdge = CeilToInt(LongestEdge / _source.cellSize);
        // Having no outlines means that no ground was left, and counts as failure.
        return rcBuildContours(&_context, *_ground, OutlineTolerance, longestEdge, *outlines) && outlines->nconts > 0 &&
               rcBuildPolyMesh(&_context, *outlines, DT_VERTS_PER_POLYGON, *_polygons) &&
               rcBuildPolyMeshDetail(&_context, *_polygons, *_ground, HeightSampleSpacing, HeightTolerance, *_heights);
    }

    std::span<unsigned char> Pack() {
        // Recast leaves these flags at zero, and the filter would then skip the polygons. They
        // have to be set before the tile is packed.
        std::fill_n(_polygons->flags, _polygons->npolys, Passable);
        // Vertices are stored in whole cells, and cs and ch turn them back into metres. The
        // agent's sizes are given in metres directly, not in the rounded cell counts.
        dtNavMeshCreateParams tile{.verts = _polygons->verts,
                                   .vertCount = _polygons->nverts,
                                   .polys = _polygons->polys,
                                   .polyFlags = _polygons->flags,
                                   .polyAreas = _polygons->areas,
                                   .polyCount = _polygons->npolys,
                                   .nvp = _polygons->nvp,
                                   .detailMeshes = _heights->meshes,
                                   .detailVerts = _heights->verts,
                                   .detailVertsCount = _heights->nverts,
                                   .detailTris = _heights->tris,
                                   .detailTriCount = _heights->ntris,
                                   .walkableHeight = _source.agentHeight,
                                   .walkableRadius = _source.agentRadius,
                                   .walkableClimb = _source.maxStep,
                                   .cs = _source.cellSize,
                                   .ch = CellHeight,
                                   .buildBvTree = true};
        rcVcopy(tile.bmin, _polygons->bmin);
        rcVcopy(tile.bmax, _polygons->bmax);
        unsigned char* data = nullptr;
        int size = 0;
        if (!dtCreateNavMeshData(&tile, &data, &size))
            return {};
        // The span does not own the bytes, which Detour allocated.
        return {data, std::size_t(size)};
    }

private:
    const NavMesh& _source;
    int _heightCells;
    int _stepCells;
    // False turns off Recast's logging and timing.
    rcContext _context{false};
    Owned<rcHeightfield> _voxels{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcCompactHeightfield> _ground{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> _polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> _heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

std::span<unsigned char> Bake(const NavMesh& source) {
    Baker baker(source);
    // The size test has to come first, since Rasterize reads the first triangle without asking.
    const bool baked =
        source.triangles.size() >= 3 && baker.Rasterize() && baker.FindOpenGround() && baker.TracePolygons();
    return baked ? baker.Pack() : std::span<unsigned char>();
}

}  // namespace engine::navigation
