/*
 * Setters mark the path stale and Corners plans it on the next read, so many changes between reads
 * cost one search.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/navigation/NavMesh.h"

namespace engine {

void NavAgent::SetNextPosition(Vec3 position) {
    _stale |= _position != position;
    _position = position;
}

void NavAgent::SetDestination(Vec3 destination) {
    _destination = destination;
    _stale = true;
}

const std::vector<Vec3>& NavAgent::Corners() const {
    // The flag is cleared even when the search fails, so it is not repeated until a setter marks
    // it again.
    if (std::exchange(_stale, false) && _destination) {
        std::vector<Vec3> path = NavMesh::FindPath(NextPosition(), *_destination);
        if (!path.empty())
            _corners = std::move(path);
    }
    return _corners;
}

}  // namespace engine
