/*
 * Cuts a height grid into square patches and gives each a child MeshRenderer with three meshes, at
 * every sample, every second and every fourth. OnCreate builds them all once, and a Patch lives
 * only as long as that takes. Neighbours share the samples on their common border, and skirts hide
 * the gaps where they show different strides. The splat layers end up as vertex colours, which the
 * shared material multiplies.
 */
#include "engine/render/TerrainRenderer.h"

#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

constexpr int PatchCells = 32;
/// Cells are merged once they are this many of their own widths away.
constexpr float MergeDistance = 18;

/// Makes the meshes of one square of the terrain.
class Patch {
public:
    // Dereferences the terrain's data, which OnCreate has checked. The last sample is clamped to
    // the grid: at a resolution of 50, the patch from 32 ends at 49 and is 17 cells wide.
    Patch(const TerrainRenderer& terrain, glm::ivec2 first)
        : _terrain(terrain), _data(*terrain.data), _first(first),
          _last(glm::min(first + PatchCells, _data.resolution - 1)) {}

    float CellWidth() const { return _data.size.x / float(_data.resolution - 1); }

    std::shared_ptr<Mesh> Build(int stride) const {
        auto mesh = std::make_shared<Mesh>();
        // Rounds up, so that a remainder gets a narrower cell: 17 cells at stride 4 make 5, with
        // samples at 32, 36, 40, 44, 48 and 49.
        glm::ivec2 cells = (_last - _first + stride - 1) / stride;
        // The grid, then a skirt along each of its four edges.
        const auto vertexCount = std::size_t((cells.x + 1) * (cells.y + 1) + 2 * (cells.x + 1) + 2 * (cells.y + 1));
        mesh->vertices.reserve(vertexCount);
        mesh->normals.reserve(vertexCount);
        mesh->uvs.reserve(vertexCount);
        mesh->colors.reserve(vertexCount);
        mesh->triangles.reserve(std::size_t(6 * (cells.x * cells.y + 2 * cells.x + 2 * cells.y)));
        // Row by row, so that vertex (x, z) has the index z * row + x, on which the quads and
        // skirts below rely.
        for (int z = 0; z <= cells.y; ++z)
            for (int x = 0; x <= cells.x; ++x)
                AddVertex(*mesh, glm::min(_first + glm::ivec2(x, z) * stride, _last));

        int row = cells.x + 1;
        for (int z = 0; z < cells.y; ++z)
            for (int corner = z * row; corner < z * row + cells.x; ++corner)
                AddQuad(*mesh, corner, corner + row, corner + 1, corner + row + 1);

        float skirt = CellWidth() * float(stride);
        // The four edges are walked in one turn round the patch. Walking one the other way would
        // turn its strip's faces inward.
        AddSkirt(*mesh, 0, 1, cells.x, skirt);
        AddSkirt(*mesh, cells.x, row, cells.y, skirt);
        AddSkirt(*mesh, cells.y * row + cells.x, -1, cells.x, skirt);
        AddSkirt(*mesh, cells.y * row, -row, cells.y, skirt);
        mesh->RecalculateBounds();
        return mesh;
    }

private:
    void AddVertex(Mesh& mesh, glm::ivec2 sample) const {
        // Measured over the whole terrain, not the patch, so neighbours agree on position, normal
        // and colour along a shared border.
        Vec2 uv = Vec2(sample) / float(_data.resolution - 1);
        Vec3 position(uv.x * _data.size.x, _data.Sample(sample.x, sample.y), uv.y * _data.size.z);
        mesh.vertices.push_back(position);
        mesh.normals.push_back(_data.NormalAt(position.x, position.z));
        mesh.uvs.push_back(uv);
        mesh.colors.push_back(GroundColor(uv));
    }

    Color GroundColor(Vec2 uv) const {
        if (_data.layerCount == 0)
            return Colors::White;
        glm::ivec2 cell(uv * Vec2(_data.alphamapWidth, _data.alphamapHeight));
        Color mix = Colors::Clear;
        for (int layer = 0; layer < _data.layerCount; ++layer) {
            Color color = layer < std::ssize(_terrain.layerColors) ? _terrain.layerColors[layer] : Colors::White;
            mix = mix + color * _data.Weight(cell.x, cell.y, layer);
        }
        return mix;
    }

    /// Cut along the diagonal from b to c.
    static void AddQuad(Mesh& mesh, int a, int b, int c, int d) {
        // For a cell of the grid, both triangles wind so that Cross(b - a, c - a) points up.
        for (int index : {a, b, c, c, b, d})
            mesh.triangles.push_back(index);
    }

    /// Hangs a strip from an edge, which closes the cracks towards a neighbour of another fineness.
    static void AddSkirt(Mesh& mesh, int start, int step, int count, float drop) {
        for (int i = 0; i <= count; ++i) {
            int top = start + i * step;
            // The index that the next vertex will get, so it must be read before the push. The
            // vertex below the previous top is then `bottom - 1`.
            int bottom = mesh.VertexCount();
            mesh.vertices.push_back(mesh.vertices[top] + Axis::Down * drop);
            // With the edge's own normal, uv and colour, the strip is shaded like the ground above
            // it.
            mesh.normals.push_back(mesh.normals[top]);
            mesh.uvs.push_back(mesh.uvs[top]);
            mesh.colors.push_back(mesh.colors[top]);
            if (i > 0)
                AddQuad(mesh, bottom - 1, top - step, bottom, top);
        }
    }

    const TerrainRenderer& _terrain;
    const TerrainData& _data;
    glm::ivec2 _first;
    glm::ivec2 _last;
};

}  // namespace

void TerrainRenderer::OnCreate() {
    if (!data)
        return;
    std::shared_ptr<Material> ground = material ? material : MakeMaterial();
    // A resolution of 65 has 64 cells and starts patches at 0 and 32. The last sample starts none,
    // having no cell beyond it.
    for (int z = 0; z < data->resolution - 1; z += PatchCells) {
        for (int x = 0; x < data->resolution - 1; x += PatchCells) {
            Patch patch(*this, {x, z});
            _patches.emplace_back(&Owner().AddChild("Patch").Add<MeshRenderer>([&](MeshRenderer& renderer) {
                renderer.mesh = patch.Build(1);
                renderer.materials = {ground};
                renderer.isStatic = true;
                renderer.castShadows = castShadows;
                float distance = patch.CellWidth() * MergeDistance;
                // Cells 1 m wide double at 18 m and double again at 45 m. The distances must
                // ascend, as MeshAt takes the last level that is reached.
                renderer.detailLevels = {{distance, patch.Build(2)}, {distance * 2.5f, patch.Build(4)}};
            }));
        }
    }
}

bool TerrainRenderer::Draws(const MeshRenderer& renderer) const {
    return std::ranges::any_of(_patches, [&](const Ref<MeshRenderer>& patch) { return patch.Get() == &renderer; });
}

}  // namespace engine
