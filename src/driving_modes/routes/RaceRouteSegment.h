#pragma once

#include "engine/scene/Object.h"

#include <map>

namespace Tavrin::Races::Routes {

/// A point of a road segment.
class RaceRouteNode : public engine::Component {
public:
    bool _isConnector = true;  ///< neighbouring segments join here
    FIELDS(RaceRouteNode, _isConnector)

    bool IsConnector() const { return _isConnector; }
};

/// A stretch of road that a race can use. Its nodes are its children, in road order.
class RaceRouteSegment : public engine::Component {
public:
    std::string _segmentId;  ///< that of its entry in the graph
    FIELDS(RaceRouteSegment, _segmentId)

    const std::string& SegmentId() const { return _segmentId; }
    /// As last collected.
    const std::vector<engine::Ref<RaceRouteNode>>& Nodes() const { return _nodes; }
    /// Collects the nodes anew on every call.
    void EnsureNodesCached();

private:
    std::vector<engine::Ref<RaceRouteNode>> _nodes;
};

/// The scene's segments by id.
struct RaceRouteSceneIndex : std::map<std::string, engine::Ref<RaceRouteSegment>, std::less<>> {
    /// Leaves out blank ids, and all but one of the segments that share an id.
    static RaceRouteSceneIndex Build(bool includeInactive);

    /// None for an unknown id, and for a segment that was destroyed.
    RaceRouteSegment* Find(std::string_view segmentId) const;
};

}  // namespace Tavrin::Races::Routes
