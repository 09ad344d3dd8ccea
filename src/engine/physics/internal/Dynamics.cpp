#include "engine/physics/internal/Dynamics.h"

#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/internal/Fixture.h"
#include "engine/physics/internal/Wheel.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>

#include <span>

namespace engine::physics {
namespace {

constexpr double WakeReach = 1;          ///< metres; a hull is this near to what its wheels stand on
constexpr double LeastBounceSpeed = 2;   ///< m/s
constexpr double GentleOverlap = 0.002;  ///< metres; deeper ones are undone without adding speed

bool ShapesCollide(const btCollisionShape* first, const btCollisionShape* second) {
    const Fixture* a = Fixture::Of(*first);
    const Fixture* b = Fixture::Of(*second);
    return !a || !b || a->Collides(*b);
}

float Combined(float a, float b, PhysicsMaterial::Combine rule) {
    switch (rule) {
    case PhysicsMaterial::Combine::Minimum:
        return Min(a, b);
    case PhysicsMaterial::Combine::Multiply:
        return a * b;
    case PhysicsMaterial::Combine::Maximum:
        return Max(a, b);
    case PhysicsMaterial::Combine::Average:
        break;
    }
    return (a + b) / 2;
}

const PhysicsMaterial& MaterialOf(const btCollisionObjectWrapper& side, int childIndex) {
    static const PhysicsMaterial& standard = *new PhysicsMaterial;
    const auto& material = Fixture::Of(*side.getCollisionObject(), childIndex).Owner().Material();
    return material ? *material : standard;
}

/// Keeps what slides over triangles from catching on the edges between them.
void SmoothEdges(btManifoldPoint& point, const btCollisionObjectWrapper& surface, const btCollisionObjectWrapper& other,
                 int part, int index, bool surfaceIsFirst) {
    if (surface.getCollisionShape()->getShapeType() != TRIANGLE_SHAPE_PROXYTYPE)
        return;
    if (surface.getCollisionObject()->getCollisionShape()->getShapeType() == TERRAIN_SHAPE_PROXYTYPE) {
        btVector3 normal;
        static_cast<const btTriangleShape*>(surface.getCollisionShape())->calcNormal(normal);
        point.m_normalWorldOnB = surface.getWorldTransform().getBasis() * (surfaceIsFirst ? -normal : normal);
    } else if (!surfaceIsFirst) {
        btAdjustInternalEdgeContacts(point, &surface, &other, part, index);
    }
}

bool PrepareContact(btManifoldPoint& point, const btCollisionObjectWrapper* first, int firstPart, int firstIndex,
                    const btCollisionObjectWrapper* second, int secondPart, int secondIndex) {
    const PhysicsMaterial& a = MaterialOf(*first, point.m_index0);
    const PhysicsMaterial& b = MaterialOf(*second, point.m_index1);
    point.m_combinedFriction = Combined(a.friction, b.friction, std::max(a.frictionCombine, b.frictionCombine));
    point.m_combinedRestitution = Combined(a.bounciness, b.bounciness, std::max(a.bounceCombine, b.bounceCombine));
    SmoothEdges(point, *first, *second, firstPart, firstIndex, true);
    SmoothEdges(point, *second, *first, secondPart, secondIndex, false);
    return true;
}

}  // namespace

btScalar WheelSolver::solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int bodyCount,
                                                        btPersistentManifold** manifolds, int manifoldCount,
                                                        btTypedConstraint** joints, int jointCount,
                                                        const btContactSolverInfo& info, btIDebugDraw* drawer) {
    _solving.clear();
    for (Wheel* wheel : wheels)
        if (wheel->BeginSolve(m_tmpSolverBodyPool, info.m_timeStep))
            _solving.push_back(wheel);
    InterleaveBodies();

    solveGroupCacheFriendlySplitImpulseIterations(bodies, bodyCount, manifolds, manifoldCount, joints, jointCount, info,
                                                  drawer);
    for (int iteration = 0; iteration < info.m_numIterations; ++iteration) {
        // The wheels of a round stand on different bodies, so each part of the iteration can go through all of them
        // before the next: their sums do not wait for each other, and the processor takes on several at once.
        for (std::size_t round = 0; round + 1 < _rounds.size(); ++round) {
            const auto wheelsOfRound = std::span(_solving).subspan(_rounds[round], _rounds[round + 1] - _rounds[round]);
            for (Wheel* wheel : wheelsOfRound)
                wheel->SolveSpring();
            for (Wheel* wheel : wheelsOfRound)
                wheel->SolveSideways();
            for (Wheel* wheel : wheelsOfRound)
                wheel->SolveForward();
        }
        solveSingleIteration(iteration, bodies, bodyCount, manifolds, manifoldCount, joints, jointCount, info, drawer);
    }
    for (Wheel* wheel : _solving)
        wheel->EndSolve();
    return 0;
}

// The wheels of one body push it in turn, so each waits for the last one's sums. Those of different bodies do not meet
// within an iteration unless they push the same ground, and taking the bodies in turn lets the processor work on
// several at once. Each body still sees its own wheels in their order, so the outcome is the same.
void WheelSolver::InterleaveBodies() {
    _rounds.clear();
    // Wheels that push the ground may meet on it: each is then a round of its own, in the order they came.
    if (std::ranges::any_of(_solving, &Wheel::PushesGround)) {
        for (std::size_t wheel = 0; wheel <= _solving.size(); ++wheel)
            _rounds.push_back(wheel);
        return;
    }
    // Each wheel's place among those of its body, then the first wheel of every body, the second, and so on.
    _ranked.clear();
    _bodiesSeen.clear();
    int rounds = 0;
    for (Wheel* wheel : _solving) {
        auto seen = std::ranges::find(_bodiesSeen, wheel->SolvedBody(), &std::pair<const Body*, int>::first);
        if (seen == _bodiesSeen.end())
            seen = _bodiesSeen.insert(seen, {wheel->SolvedBody(), 0});
        _ranked.emplace_back(seen->second++, wheel);
        rounds = std::max(rounds, seen->second);
    }
    std::size_t next = 0;
    for (int round = 0; round < rounds; ++round) {
        _rounds.push_back(next);
        for (const auto& [rank, wheel] : _ranked)
            if (rank == round)
                _solving[next++] = wheel;
    }
    _rounds.push_back(next);
}

Dynamics::Dynamics() {
    gCompoundChildShapePairCallback = ShapesCollide;
    gCompoundCompoundChildShapePairCallback = ShapesCollide;
    gContactAddedCallback = PrepareContact;

    world.setForceUpdateAllAabbs(false);
    btContactSolverInfo& info = world.getSolverInfo();
    info.m_minimumSolverBatchSize = std::numeric_limits<int>::max();  // one batch, in which the wheels find all bodies
    info.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    info.m_restitutionVelocityThreshold = LeastBounceSpeed;
    info.m_splitImpulsePenetrationThreshold = -GentleOverlap;
}

void Dynamics::AddObstacle(btCollisionObject& obstacle) {
    const btCollisionShape& shape = *obstacle.getCollisionShape();
    const Extent bounds = Solid{shape, obstacle.getWorldTransform()}.Bounds();
    constexpr int Group = btBroadphaseProxy::StaticFilter;
    obstacle.forceActivationState(ISLAND_SLEEPING);
    obstacle.setBroadphaseHandle(
        _broadphase.createProxy(bounds.min, bounds.max, shape.getShapeType(), &obstacle, Group, ~Group, &_dispatcher));
    WakeAround(*obstacle.getBroadphaseHandle());
}

void Dynamics::MoveObstacle(btCollisionObject& obstacle, const btTransform& pose) {
    WakeAround(*obstacle.getBroadphaseHandle());
    obstacle.setWorldTransform(pose);
    world.updateSingleAabb(&obstacle);
    WakeAround(*obstacle.getBroadphaseHandle());
}

void Dynamics::RemoveObstacle(btCollisionObject& obstacle) {
    WakeAround(*obstacle.getBroadphaseHandle());
    _broadphase.destroyProxy(obstacle.getBroadphaseHandle(), &_dispatcher);
    obstacle.setBroadphaseHandle(nullptr);
}

void Dynamics::DropContacts(btCollisionObject& object) {
    if (btBroadphaseProxy* proxy = object.getBroadphaseHandle())
        _broadphase.getOverlappingPairCache()->cleanProxyFromPairs(proxy, &_dispatcher);
}

void Dynamics::WakeAround(const btBroadphaseProxy& proxy) {
    const Extent near = Extent{proxy.m_aabbMin, proxy.m_aabbMax}.Grown(WakeReach);
    const btCollisionObjectArray& bodies = world.getCollisionObjectArray();
    for (int i = 0; i < bodies.size(); ++i) {
        const btBroadphaseProxy& other = *bodies[i]->getBroadphaseHandle();
        if (!bodies[i]->isActive() && near.Touches({other.m_aabbMin, other.m_aabbMax}))
            bodies[i]->activate();
    }
}

}  // namespace engine::physics
