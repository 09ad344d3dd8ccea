#pragma once

#include "engine/physics/Collider.h"
#include "engine/physics/internal/FixtureTree.h"
#include "engine/physics/internal/Shape.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

namespace engine::physics {

class Body;

/// Where an object is in the axes of one of its ancestors. Made from local poses, it is exact far from the origin.
Pose PoseWithin(const Object& object, const Object& ancestor);

/// An enabled collider as the simulation knows it. Queries and triggers find it in a tree. The solver meets it as part
/// of a dynamic body's shape or, in every other case, as an obstacle that stands on its own.
class Fixture {
public:
    enum Change : unsigned { Moved = 1, Reshaped = 2, Regrouped = 4 };

    explicit Fixture(Collider& collider);
    ~Fixture();

    /// None while the collider is not enabled.
    static Fixture* Of(const Collider& collider) { return collider._fixture.get(); }
    /// None for a body's whole shape.
    static Fixture* Of(const btCollisionShape& shape) { return static_cast<Fixture*>(shape.getUserPointer()); }
    /// The one behind a side of a contact point.
    static Fixture& Of(const btCollisionObject& object, int childIndex);

    /// Changes wait for the simulation's next Refresh. Regrouped is another body, layer, filter or trigger state. One
    /// without a shape takes no note of moves, which would cost a world pose for each; what reads its scale or its pose
    /// in the body calls FollowMoves first.
    void Note(Change change);
    void Refresh();
    void FollowMoves();
    /// Takes it out of its body and the solver at once.
    void Ungroup();

    Collider& Owner() const { return _collider; }
    /// Grows with every enabling, so it orders fixtures the same in every run.
    std::uint64_t Id() const { return _id; }
    /// Changes whenever its shape or its pose does, and no two fixtures ever share one.
    std::uint64_t Placement() const { return _placement; }
    Body* AttachedBody() const { return _body; }
    /// The object of its body or character; none when it is scenery.
    const Object* Carrier() const { return _carrier; }
    bool IsTrigger() const { return _isTrigger; }
    int Layer() const { return _layer; }
    bool IsPartOfDynamicBody() const { return _inBodyShape; }

    bool HasShape() const { return _shape != nullptr; }
    btCollisionShape& Geometry() const { return _shape->Geometry(); }
    Solid Placed() const { return {_shape->Geometry(), _pose}; }
    const Extent& Bounds() const { return _bounds; }
    /// Of its shape, in the axes of its body's object.
    const btTransform& PoseInBody() const { return _poseInBody; }
    Vec3 Scale() const { return _scale; }

    /// By the layer matrix and by both sides' excluded layers.
    bool LayersMeet(const Fixture& other) const;
    bool Collides(const Fixture& other) const;

private:
    void Regroup();
    bool NeedsOtherShape(Vec3 scale) const;
    void Reshape(Vec3 scale);
    void FollowBody();
    void FollowObject();
    void Enter();
    void Leave();
    bool IsScenery() const { return !_isTrigger && !_carrier; }
    bool LinksHold() const;
    void KeepLinks();
    FixtureTree& Tree() const;

    Collider& _collider;
    std::uint64_t _id;
    std::uint64_t _placement = 0;
    unsigned _changes = 0;

    Body* _body = nullptr;
    const Object* _carrier = nullptr;
    bool _isTrigger = false;
    int _layer = 0;
    LayerMask _excludedLayers;

    std::unique_ptr<Shape> _shape;
    Vec3 _scale{1};
    btTransform _pose = btTransform::getIdentity();
    Extent _bounds;
    std::optional<Pose> _objectInBody;
    /// What that pose and the world scale were made from: the local poses from the object up to its body's, and the
    /// scales from there to the top. While they hold, neither needs working out again.
    struct Link {
        const Object* object;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    std::vector<Link> _links;
    btTransform _poseInBody = btTransform::getIdentity();

    btDbvtNode* _leaf = nullptr;
    bool _inBodyShape = false;
    std::unique_ptr<btCollisionObject> _obstacle;
};

}  // namespace engine::physics
