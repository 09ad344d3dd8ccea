/*
 * Files fixtures in a bounding volume tree, gives moving ones some slack and rebuilds the tree
 * after many inserts.
 */
#include "engine/physics/internal/FixtureTree.h"

namespace engine::physics {
namespace {

constexpr double Slack = 0.5;  ///< metres that a moving fixture goes before it is filed anew
constexpr int LeastInsertsToBalance = 64;
constexpr int SmallBranch = 8;  ///< leaves

}  // namespace

btDbvtNode* FixtureTree::Insert(Fixture& fixture, const Extent& bounds) {
    ++_insertsSinceBalance;
    return _tree.insert(btDbvtVolume::FromMM(bounds.min, bounds.max), &fixture);
}

void FixtureTree::Move(btDbvtNode* leaf, const Extent& bounds) {
    btDbvtVolume volume = btDbvtVolume::FromMM(bounds.min, bounds.max);
    _tree.update(leaf, volume, Slack);
}

void FixtureTree::Balance() {
    // The bar rises with the tree: 100 leaves take 64 inserts, 1000 leaves take 500, so the
    // rebuild's cost is spread over many inserts.
    if (_insertsSinceBalance < std::max(LeastInsertsToBalance, _tree.m_leaves / 2))
        return;
    _tree.optimizeTopDown(SmallBranch);
    _insertsSinceBalance = 0;
}

}  // namespace engine::physics
