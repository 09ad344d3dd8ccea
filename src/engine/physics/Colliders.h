#pragma once

// The plain kinds of collider. Their dimensions are in the object's own space, and follow its scale.

#include "engine/physics/Collider.h"

namespace engine {

class Mesh;
class TerrainData;

class BoxCollider : public Collider {
public:
    FIELDS(BoxCollider, _center, _size)

    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { SetDimension(_center, center); }
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { SetDimension(_size, size); }
    Bounds WorldBounds() const override;

private:
    std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const override;

    Vec3 _center;
    Vec3 _size{1};
};

class SphereCollider : public Collider {
public:
    FIELDS(SphereCollider, _center, _radius)

    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { SetDimension(_center, center); }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { SetDimension(_radius, radius); }
    Bounds WorldBounds() const override;

private:
    std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const override;

    Vec3 _center;
    float _radius = 0.5f;
};

enum class CapsuleAxis { X, Y, Z };

class CapsuleCollider : public Collider {
public:
    FIELDS(CapsuleCollider, _center, _radius, _height, _direction)

    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { SetDimension(_center, center); }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { SetDimension(_radius, radius); }
    /// From tip to tip.
    float Height() const { return _height; }
    void SetHeight(float height) { SetDimension(_height, height); }
    CapsuleAxis Direction() const { return _direction; }
    void SetDirection(CapsuleAxis direction) { SetDimension(_direction, direction); }
    Bounds WorldBounds() const override;

private:
    std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const override;

    Vec3 _center;
    float _radius = 0.5f;
    float _height = 2;
    CapsuleAxis _direction = CapsuleAxis::Y;
};

/// A mesh's triangles, which rays hit from the front only, or its convex hull. A trigger, and a collider of a body that
/// is not kinematic, always is the hull. Later changes of the mesh's vertices are not followed.
class MeshCollider : public Collider {
public:
    FIELDS(MeshCollider, _mesh, _convex)

    const std::shared_ptr<const Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<const Mesh> mesh) { SetDimension(_mesh, mesh); }
    bool IsConvex() const { return _convex; }
    void SetConvex(bool convex) { SetDimension(_convex, convex); }
    Bounds WorldBounds() const override;

private:
    std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const override;

    std::shared_ptr<const Mesh> _mesh;
    bool _convex = false;
};

/// The ground of a terrain, whose lowest x and z corner is at the object's position. The terrains of a scene are
/// `Scene::FindAll<TerrainCollider>()`; their data holds the splat weights that tell the ground under a wheel.
class TerrainCollider : public Collider {
public:
    FIELDS(TerrainCollider, _data)

    const std::shared_ptr<const TerrainData>& Data() const { return _data; }
    void SetData(std::shared_ptr<const TerrainData> data) { SetDimension(_data, data); }
    Bounds WorldBounds() const override;

private:
    std::unique_ptr<physics::Shape> MakeShape(Vec3 scale) const override;

    std::shared_ptr<const TerrainData> _data;
};

/// Adds a box collider with its dimensions set.
BoxCollider& AddBoxCollider(Object& object, Vec3 size, Vec3 center = {});
BoxCollider& AddBoxTrigger(Object& object, Vec3 size, Vec3 center = {});

}  // namespace engine
