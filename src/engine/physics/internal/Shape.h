#pragma once

#include "engine/physics/internal/Bullet.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>

namespace engine {
class Mesh;
class TerrainData;
}  // namespace engine

namespace engine::physics {

/// A collider's geometry with its scale applied, and all that it must keep alive.
class Shape {
public:
    static std::unique_ptr<Shape> Box(Vec3 center, Vec3 size);
    static std::unique_ptr<Shape> Sphere(Vec3 center, float radius);
    /// `axis` is 0, 1 or 2.
    static std::unique_ptr<Shape> Capsule(Vec3 center, float radius, float height, int axis);
    // These give none for empty data.
    static std::unique_ptr<Shape> Hull(const Mesh& mesh, Vec3 scale);
    static std::unique_ptr<Shape> Triangles(const Mesh& mesh, Vec3 scale);
    static std::unique_ptr<Shape> Terrain(std::shared_ptr<const TerrainData> data, Vec3 scale);

    btCollisionShape& Geometry() const { return *_geometry; }
    /// Where the geometry's origin lies, in the axes of the collider's object.
    const btVector3& Offset() const { return _offset; }

    /// It is a hull only because triangles can neither move nor enclose.
    bool standsInForTriangles = false;

private:
    static std::unique_ptr<Shape> Make(std::unique_ptr<btCollisionShape> geometry, Vec3 offset,
                                       std::shared_ptr<const void> data = nullptr);

    std::shared_ptr<const void> _data;  ///< what the geometry points into
    std::unique_ptr<btCollisionShape> _geometry;
    btVector3 _offset = Zero;
};

}  // namespace engine::physics
