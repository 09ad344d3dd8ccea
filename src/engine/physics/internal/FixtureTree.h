#pragma once

#include "engine/physics/internal/Casts.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace engine::physics {

class Fixture;

/// Finds fixtures by their bounds. The tree must not change while it is being visited.
class FixtureTree {
public:
    btDbvtNode* Insert(Fixture& fixture, const Extent& bounds);
    void Move(btDbvtNode* leaf, const Extent& bounds);
    void Remove(btDbvtNode* leaf) { _tree.remove(leaf); }
    /// Evens the tree out when it has grown a lot, as after a scene load.
    void Balance();

    /// Visits the fixtures whose bounds, and perhaps a few more, pass the test.
    template <class Test, class Visit>
    void Search(const Test& test, const Visit& visit) const {
        if (_tree.m_root)
            Search(*_tree.m_root, test, visit);
    }
    template <class Visit>
    void Within(const Extent& box, const Visit& visit) const {
        Search([&](const Extent& bounds) { return bounds.Touches(box); }, visit);
    }
    /// Near the way of a box with those half extents. The visitor may shorten the segment.
    template <class Visit>
    void Along(const Segment& way, const btVector3& reach, const Visit& visit) const {
        const Extent swept = Extent{way.origin, way.origin}.Grown(reach).Swept(way.direction * way.length);
        Search([&](const Extent& bounds) { return bounds.Touches(swept) && Crosses(way, bounds.Grown(reach)); }, visit);
    }

private:
    template <class Test, class Visit>
    static void Search(const btDbvtNode& node, const Test& test, const Visit& visit) {
        if (!test(Extent{node.volume.Mins(), node.volume.Maxs()}))
            return;
        if (node.isleaf())
            return visit(*static_cast<Fixture*>(node.data));
        Search(*node.childs[0], test, visit);
        Search(*node.childs[1], test, visit);
    }

    btDbvt _tree;
    int _insertsSinceBalance = 0;
};

}  // namespace engine::physics
