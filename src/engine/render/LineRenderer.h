#pragma once

#include "engine/render/ListRenderer.h"

namespace engine {

/// A ribbon through points of the world, turned towards the camera.
class LineRenderer : public ListRenderer {
public:
    std::vector<Vec3> positions;
    float width = 0.02f;  ///< metres
    Color startColor = Colors::White;
    Color endColor = Colors::White;
    float dashLength = 0;  ///< metres; dashes run towards the end. 0 is a solid line
    bool onTop = false;    ///< seen through everything
    FIELDS(LineRenderer, positions, width, startColor, endColor, dashLength, onTop)

    std::optional<Bounds> DrawnBounds(const View& view) override;
    void Fill(DrawList& list, const View& view) override;
};

}  // namespace engine
