/*
 * Gathers a segment's nodes from its children and finds the scene's segments by id. An index is a
 * snapshot: segments added or renamed after Build are not in it under their new ids.
 */
#include "driving_modes/routes/RaceRouteSegment.h"

#include "engine/scene/Scene.h"

using namespace engine;

namespace Tavrin::Races::Routes {

void RaceRouteSegment::EnsureNodesCached() {
    _nodes = ToRefs(Owner().GetAllInChildren<RaceRouteNode>(Inactive::Include));
    // Nodes under different parents can share a sibling index, and the stable sort leaves those in
    // the order collected.
    std::ranges::stable_sort(_nodes, {}, [](const RaceRouteNode* node) { return node->Owner().SiblingIndex(); });
}

RaceRouteSceneIndex RaceRouteSceneIndex::Build(bool includeInactive) {
    RaceRouteSceneIndex index;
    for (auto* segment : Scene::FindAll<RaceRouteSegment>(includeInactive ? Inactive::Include : Inactive::Skip)) {
        // The first segment found keeps the id, as try_emplace does not replace an entry.
        if (!IsBlank(segment->SegmentId()))
            index.try_emplace(segment->SegmentId(), segment);
    }
    return index;
}

RaceRouteSegment* RaceRouteSceneIndex::Find(std::string_view segmentId) const {
    const auto entry = find(segmentId);
    return entry == end() ? nullptr : entry->second.Get();
}

}  // namespace Tavrin::Races::Routes
