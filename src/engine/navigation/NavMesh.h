#pragma once

#include "engine/scene/Object.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Mesh;

namespace navigation {
class Planner;
}

/// The area in which paths are planned. It is built from its triangles when it is enabled; a scene has one.
class NavMesh : public Component {
public:
    /// In world space, three corners each. Those that face up gently enough are ground, the others are in the way.
    std::vector<Vec3> triangles;
    float agentRadius = 1.2f;  ///< how far paths keep from edges
    float agentHeight = 3;
    float maxSlope = 35;    ///< degrees
    float maxStep = 0.4f;   ///< metres
    float cellSize = 0.6f;  ///< metres; halving it makes the build four times as long
    FIELDS(NavMesh, triangles, agentRadius, agentHeight, maxSlope, maxStep, cellSize)

    NavMesh();
    ~NavMesh() override;

    void AddMesh(const Mesh& mesh, const Mat4& toWorld = Mat4(1));

    /// The nearest point of the scene's mesh, if there is one within that distance.
    static std::optional<Vec3> NearestPoint(Vec3 position, float maxDistance);
    /// The start, the real corners and the end, both ends snapped to the scene's mesh. Where the end cannot be reached
    /// the path leads as near as it can. Empty without a mesh near both ends.
    static std::vector<Vec3> FindPath(Vec3 from, Vec3 to);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<navigation::Planner> _planner;
};

}  // namespace engine
