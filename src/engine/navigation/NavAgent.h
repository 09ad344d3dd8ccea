#pragma once

#include "engine/scene/Object.h"

#include <optional>
#include <vector>

namespace engine {

/// Plans a path over the NavMesh and keeps it. It never moves its object.
class NavAgent : public Component {
public:
    // What its driver may assume of it. The clearance of paths is the mesh's own.
    float radius = 0.5f;
    float height = 2;
    float speed = 3.5f;        ///< m/s
    float acceleration = 8;    ///< m/s²
    float angularSpeed = 120;  ///< degrees per second
    FIELDS(NavAgent, radius, height, speed, acceleration, angularSpeed)

    /// Where paths start: the object's position until it is set.
    Vec3 NextPosition() const { return _position.value_or(Owner().Position()); }
    void SetNextPosition(Vec3 position);
    /// Cheap enough for every step. When no path is found, the old one stays.
    void SetDestination(Vec3 destination);

    bool HasPath() const { return !Corners().empty(); }
    /// Corner 0 is the start.
    const std::vector<Vec3>& Corners() const;

private:
    std::optional<Vec3> _position;
    std::optional<Vec3> _destination;
    mutable std::vector<Vec3> _corners;  ///< planned when first read after a change
    mutable bool _stale = false;
};

}  // namespace engine
