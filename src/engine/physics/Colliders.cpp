/*
 * Gives each kind of collider its world bounds and its physics shape. WorldBounds reads the
 * owner's current transform and builds no shape, while MakeShape bakes the given scale into the
 * dimensions. Round kinds cannot stretch unevenly, so both methods take the largest scale that
 * applies to the radius.
 */
#include "engine/physics/Colliders.h"

#include "engine/geometry/TerrainData.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/Shape.h"

namespace engine {
namespace {

using physics::Shape;

float Largest(Vec3 scale) {
    return Max(Abs(scale.x), Max(Abs(scale.y), Abs(scale.z)));
}

/// The scale across an axis.
float Across(Vec3 scale, int axis) {
    // With its own axis zeroed, only the other two compete: a scale of (2, 3, 1) across Y gives 2.
    scale[axis] = 0;
    return Largest(scale);
}

}  // namespace

Bounds BoxCollider::WorldBounds() const {
    return Bounds::Around(_center, glm::abs(_size)).Transformed(Owner().WorldMatrix());
}

std::unique_ptr<Shape> BoxCollider::MakeShape(Vec3 scale) const {
    return Shape::Box(_center * scale, _size * scale);
}

Bounds SphereCollider::WorldBounds() const {
    return Bounds::Around(Owner().PointToWorld(_center), Vec3(2 * _radius * Largest(Owner().WorldScale())));
}

std::unique_ptr<Shape> SphereCollider::MakeShape(Vec3 scale) const {
    return Shape::Sphere(_center * scale, _radius * Largest(scale));
}

Bounds CapsuleCollider::WorldBounds() const {
    const int axis = int(_direction);
    const Vec3 scale = Owner().WorldScale();
    const float width = 2 * _radius * Across(scale, axis);
    Vec3 shaft;
    // The shaft is the height without the two round ends. Radius 0.5 and height 2 along Y at scale
    // (2, 3, 1) give width 2 and shaft 4, so the upright bounds are 2 by 6 by 2. A height below
    // the width leaves a ball.
    shaft[axis] = Max(_height * Abs(scale[axis]) - width, 0);
    return Bounds::Around(Owner().PointToWorld(_center), glm::abs(Owner().DirectionToWorld(shaft)) + width);
}

std::unique_ptr<Shape> CapsuleCollider::MakeShape(Vec3 scale) const {
    const int axis = int(_direction);
    return Shape::Capsule(_center * scale, _radius * Across(scale, axis), _height * Abs(scale[axis]), axis);
}

Bounds MeshCollider::WorldBounds() const {
    return (_mesh ? _mesh->bounds : Bounds()).Transformed(Owner().WorldMatrix());
}

std::unique_ptr<Shape> MeshCollider::MakeShape(Vec3 scale) const {
    if (!_mesh)
        return nullptr;
    const Rigidbody* body = AttachedBody();
    // Triangles serve only solid colliders that have no body or a kinematic one; the rest get the
    // hull, even when convex was not asked for.
    if (!_convex && !IsTrigger() && (!body || body->IsKinematic()))
        return Shape::Triangles(*_mesh, scale);
    auto hull = Shape::Hull(*_mesh, scale);
    // Marks a hull that was forced on a mesh not set to convex; there may be no hull to mark.
    if (hull)
        hull->standsInForTriangles = !_convex;
    return hull;
}

Bounds TerrainCollider::WorldBounds() const {
    return Bounds{{}, _data ? _data->size : Vec3()}.Transformed(Owner().WorldMatrix());
}

std::unique_ptr<Shape> TerrainCollider::MakeShape(Vec3 scale) const {
    return _data ? Shape::Terrain(_data, scale) : nullptr;
}

BoxCollider& AddBoxCollider(Object& object, Vec3 size, Vec3 center) {
    return object.Add<BoxCollider>([&](BoxCollider& box) {
        box.SetSize(size);
        box.SetCenter(center);
    });
}

BoxCollider& AddBoxTrigger(Object& object, Vec3 size, Vec3 center) {
    BoxCollider& box = AddBoxCollider(object, size, center);
    box.SetTrigger(true);
    return box;
}

}  // namespace engine
