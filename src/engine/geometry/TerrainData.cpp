/*
 * Fills a grid of heights and a grid of layer weights from callbacks, then answers point queries
 * and builds a mesh from them. Sculpt and Paint write the arrays, and the other methods only read
 * them. Heights are placed in metres through Spacing, which depends on both size and resolution,
 * so changing size.x or size.z afterwards stretches the ground. HeightAt interpolates between
 * samples, NormalAt takes differences of HeightAt, and BuildMesh takes its normals from NormalAt.
 */
#include "engine/geometry/TerrainData.h"

#include <algorithm>

namespace engine {

void TerrainData::Sculpt(int samples, const std::function<float(float, float)>& heightAt) {
    // Spacing reads this, so it is set before the call below. A side of 100 metres with 5 samples
    // gives steps of 25, with a sample on both edges.
    resolution = samples;
    heights.clear();
    size.y = 0;
    const Vec2 spacing = Spacing();
    for (int z = 0; z < samples; ++z) {
        for (int x = 0; x < samples; ++x) {
            heights.push_back(heightAt(x * spacing.x, z * spacing.y));
            size.y = Max(size.y, heights.back());
        }
    }
}

void TerrainData::Paint(int cells, int layers, const std::function<float(float, float, int)>& weightAt) {
    alphamapWidth = alphamapHeight = cells;
    layerCount = layers;
    alphamaps.assign(std::size_t(cells) * cells * layers, 0);
    for (int cell = 0; cell < cells * cells; ++cell) {
        // The half moves from a cell's corner to its centre: 4 cells over 100 metres are asked at
        // 12.5, 37.5, 62.5 and 87.5.
        const float x = (cell % cells + 0.5f) * size.x / cells;
        const float z = (cell / cells + 0.5f) * size.z / cells;
        float* weights = &alphamaps[std::size_t(cell) * layers];
        float sum = 0;
        for (int layer = 0; layer < layers; ++layer)
            sum += weights[layer] = Max(weightAt(x, z, layer), 0);
        // Weights of 1 and 3 are stored as 0.25 and 0.75. The test on the sum avoids dividing by
        // zero.
        for (int layer = 0; layer < layers; ++layer)
            weights[layer] = sum > 0 ? weights[layer] / sum : float(layer == 0);
    }
}

float TerrainData::Sample(int x, int z) const {
    if (heights.empty())
        return 0;
    return heights[ClampInt(z, 0, resolution - 1) * resolution + ClampInt(x, 0, resolution - 1)];
}

float TerrainData::Weight(int x, int z, int layer) const {
    if (layer < 0 || layer >= layerCount || alphamaps.empty())
        return 0;
    const int cell = ClampInt(z, 0, alphamapHeight - 1) * alphamapWidth + ClampInt(x, 0, alphamapWidth - 1);
    return alphamaps[cell * layerCount + layer];
}

float TerrainData::HeightAt(float x, float z) const {
    const Vec2 grid = Vec2(Clamp(x, 0, size.x), Clamp(z, 0, size.z)) / Spacing();
    const int column = int(grid.x), row = int(grid.y);
    const float u = grid.x - column, v = grid.y - row;
    const float east = Sample(column + 1, row), north = Sample(column, row + 1);
    // The two triangles of a cell meet where u + v = 1. At u = 0.25 and v = 0.5 the near corner
    // counts 0.25, east 0.25 and north 0.5; past the diagonal the far corner takes the near one's
    // place.
    if (u + v <= 1)
        return Sample(column, row) * (1 - u - v) + east * u + north * v;
    return Sample(column + 1, row + 1) * (u + v - 1) + east * (1 - v) + north * (1 - u);
}

Vec3 TerrainData::NormalAt(float x, float z) const {
    const Vec2 step = Spacing();
    const float slopeX = (HeightAt(x + step.x, z) - HeightAt(x - step.x, z)) / (2 * step.x);
    const float slopeZ = (HeightAt(x, z + step.y) - HeightAt(x, z - step.y)) / (2 * step.y);
    // Ground that rises along x has a normal leaning toward -x, hence the signs.
    return Normalized(Vec3(-slopeX, 1, -slopeZ));
}

Mesh TerrainData::BuildMesh(int stride) const {
    Mesh mesh;
    if (resolution < 2)
        return mesh;
    const int last = resolution - 1;
    // Rounded up, so that the far edge is kept when the stride does not divide it: 10 samples at
    // stride 4 give 4 vertices a side, at samples 0, 4, 8 and 9.
    const std::uint32_t side = (last + stride - 1) / stride + 1;
    for (std::uint32_t index = 0; index < side * side; ++index) {
        const int x = std::min(int(index % side) * stride, last);
        const int z = std::min(int(index / side) * stride, last);
        const Vec2 at = Vec2(x, z) * Spacing();
        mesh.vertices.push_back({at.x, Sample(x, z), at.y});
        mesh.normals.push_back(NormalAt(at.x, at.y));
        mesh.uvs.push_back(Vec2(x, z) / float(last));
        // Vertices on the far edges begin no cell.
        if (x < last && z < last)
            mesh.triangles.insert(mesh.triangles.end(),
                                  {index, index + side, index + 1, index + 1, index + side, index + side + 1});
    }
    mesh.RecalculateBounds();
    return mesh;
}

}  // namespace engine
