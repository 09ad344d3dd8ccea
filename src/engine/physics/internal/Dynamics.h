#pragma once

#include "engine/physics/internal/Bullet.h"

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine::physics {

class Body;
class Wheel;

/// Solves the wheels in the same iterations as contacts and joints. That is what lets a car stand truly still.
class WheelSolver : public btSequentialImpulseConstraintSolver {
public:
    std::vector<Wheel*> wheels;

private:
    btScalar solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int bodyCount,
                                               btPersistentManifold** manifolds, int manifoldCount,
                                               btTypedConstraint** joints, int jointCount,
                                               const btContactSolverInfo& info, btIDebugDraw* drawer) override;

    void InterleaveBodies();

    std::vector<Wheel*> _solving;
    /// Where each round of the wheels starts in `_solving`, and one more for the end. A round holds at most one wheel
    /// of each body.
    std::vector<std::size_t> _rounds;
    std::vector<std::pair<int, Wheel*>> _ranked;
    std::vector<std::pair<const Body*, int>> _bodiesSeen;  ///< with how many of their wheels were met
};

/// Bullet's world, set up for our filters and materials.
class Dynamics {
public:
    Dynamics();

    void Step(float seconds) { world.stepSimulation(seconds, 0); }

    // Obstacles are known to the broad phase alone, so that no step walks through them. A change wakes what is near.
    void AddObstacle(btCollisionObject& obstacle);
    void MoveObstacle(btCollisionObject& obstacle, const btTransform& pose);
    void RemoveObstacle(btCollisionObject& obstacle);
    /// For when its shape or its filters change. The next step finds those that still hold.
    void DropContacts(btCollisionObject& object);

private:
    /// Room made ahead for contacts and the pairs that test for them. A race has under a hundred; past the room they
    /// come from the heap, which is slower but alike in all else.
    static btDefaultCollisionConstructionInfo Pools() {
        btDefaultCollisionConstructionInfo pools;
        pools.m_defaultMaxPersistentManifoldPoolSize = 512;
        pools.m_defaultMaxCollisionAlgorithmPoolSize = 1024;
        return pools;
    }
    void WakeAround(const btBroadphaseProxy& proxy);

    btDefaultCollisionConfiguration _configuration{Pools()};
    btCollisionDispatcher _dispatcher{&_configuration};
    btDbvtBroadphase _broadphase;

public:
    WheelSolver solver;
    btDiscreteDynamicsWorld world{&_dispatcher, &_broadphase, &solver, &_configuration};
};

}  // namespace engine::physics
