/*
 * Builds Bullet shapes from sizes, meshes and height fields. All but triangle meshes are centred
 * on their own origin, and an offset holds the way back to the object's. Make joins geometry,
 * offset and the data that the geometry merely points into. Sizes too small are raised to a least
 * one, while a mesh or terrain with nothing to build from yields null.
 */
#include "engine/physics/internal/Shape.h"

#include "engine/geometry/TerrainData.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btHeightfieldTerrainShape.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine::physics {
namespace {

constexpr float LeastSize = 1e-4f;
constexpr double BoxRounding = 0.02;  ///< of the edges, at most; it lies within the box
constexpr double HullPadding = 0.003;

// Bullet's array points into both vectors, and the mesh shape points at the array and the edge
// map. So they live in one block, and the vectors must not change once the array is filled.
struct TriangleData {
    std::vector<Vec3> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray array;
    btTriangleInfoMap edges;
};

std::shared_ptr<TriangleData> CopyTriangles(const Mesh& mesh, Vec3 scale) {
    auto data = std::make_shared<TriangleData>();
    for (Vec3 vertex : mesh.vertices)
        data->vertices.push_back(vertex * scale);
    data->indices.assign(mesh.triangles.begin(), mesh.triangles.end());
    // A mirroring scale turns triangles inside out. Reversing the whole list turns them back: 0 1
    // 2 becomes 2 1 0.
    if (scale.x * scale.y * scale.z < 0)
        std::ranges::reverse(data->indices);

    btIndexedMesh part;
    part.m_numTriangles = mesh.TriangleCount();
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(data->indices.data());
    part.m_triangleIndexStride = 3 * sizeof(int);
    part.m_numVertices = mesh.VertexCount();
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(data->vertices.data());
    part.m_vertexStride = sizeof(Vec3);
    part.m_vertexType = PHY_FLOAT;
    data->array.addIndexedMesh(part);
    return data;
}

}  // namespace

std::unique_ptr<Shape> Shape::Make(std::unique_ptr<btCollisionShape> geometry, Vec3 offset,
                                   std::shared_ptr<const void> data) {
    auto shape = std::make_unique<Shape>();
    shape->_data = std::move(data);
    shape->_geometry = std::move(geometry);
    shape->_offset = ToBullet(offset);
    return shape;
}

std::unique_ptr<Shape> Shape::Box(Vec3 center, Vec3 size) {
    const btVector3 half = ToBullet(glm::max(glm::abs(size), LeastSize) / 2.f);
    auto box = std::make_unique<btBoxShape>(half);
    // A plate with half sizes 1, 1 and 0.05 gets a margin of 0.01 instead of 0.02.
    box->setMargin(std::min(BoxRounding, half[half.minAxis()] / 5));
    return Make(std::move(box), center);
}

std::unique_ptr<Shape> Shape::Sphere(Vec3 center, float radius) {
    return Make(std::make_unique<btSphereShape>(Max(radius, LeastSize)), center);
}

std::unique_ptr<Shape> Shape::Capsule(Vec3 center, float radius, float height, int axis) {
    radius = Max(radius, LeastSize);
    // The height includes both caps: 2 with a radius of 0.5 leaves a shaft of 1. Below the
    // diameter only a sphere is left.
    const float shaft = Max(height - 2 * radius, 0);
    if (axis == 0)
        return Make(std::make_unique<btCapsuleShapeX>(radius, shaft), center);
    if (axis == 2)
        return Make(std::make_unique<btCapsuleShapeZ>(radius, shaft), center);
    return Make(std::make_unique<btCapsuleShape>(radius, shaft), center);
}

std::unique_ptr<Shape> Shape::Hull(const Mesh& mesh, Vec3 scale) {
    if (mesh.vertices.empty())
        return nullptr;
    Bounds bounds = Bounds::Around(mesh.vertices.front());
    for (Vec3 vertex : mesh.vertices)
        bounds.Include(vertex);

    auto hull = std::make_unique<btConvexHullShape>();
    // The false puts off the bounds until all points and the margin are in.
    for (Vec3 vertex : mesh.vertices)
        hull->addPoint(ToBullet((vertex - bounds.Center()) * scale), false);
    hull->optimizeConvexHull();
    hull->setMargin(HullPadding);
    hull->recalcLocalAabb();
    return Make(std::move(hull), bounds.Center() * scale);
}

std::unique_ptr<Shape> Shape::Triangles(const Mesh& mesh, Vec3 scale) {
    if (mesh.TriangleCount() == 0)
        return nullptr;
    auto data = CopyTriangles(mesh, scale);
    auto triangles = std::make_unique<btBvhTriangleMeshShape>(&data->array, true);
    btGenerateInternalEdgeInfo(triangles.get(), &data->edges);
    return Make(std::move(triangles), {}, std::move(data));
}

std::unique_ptr<Shape> Shape::Terrain(std::shared_ptr<const TerrainData> data, Vec3 scale) {
    const int samples = data->resolution;
    if (samples < 2 || std::ssize(data->heights) < samples * samples)
        return nullptr;
    const auto [lowest, highest] = std::ranges::minmax(data->heights);
    constexpr int UpAxis = 1;
    auto field = std::make_unique<btHeightfieldTerrainShape>(samples, samples, data->heights.data(), double(lowest),
                                                             double(highest), UpAxis, false);
    const float cells = float(samples - 1);
    // Bullet sets samples one unit apart: 129 of them over a size of 64 are scaled by 64 / 128 =
    // 0.5.
    field->setLocalScaling(ToBullet(Vec3(data->size.x / cells, 1, data->size.z / cells) * scale));
    // Bullet centres the field on the middle of its height range: 2 to 10 gives a centre at 6.
    const Vec3 center = Vec3(data->size.x, lowest + highest, data->size.z) / 2.f;
    return Make(std::move(field), center * scale, std::move(data));
}

}  // namespace engine::physics
