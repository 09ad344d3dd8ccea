#pragma once

#include "engine/render/ListRenderer.h"

namespace engine {

/// A soft dark patch on the ground under a moving thing. It fades as the thing leaves the ground.
class BlobShadow : public ListRenderer {
public:
    Vec3 center;      ///< a point of the thing, in its own space, less than a metre above the ground
    Vec2 size{1, 1};  ///< the thing's width and length, metres
    float opacity = 0.75f;
    FIELDS(BlobShadow, center, size, opacity)

    std::optional<Bounds> DrawnBounds(const View& view) override;
    void Fill(DrawList& list, const View& view) override;
};

}  // namespace engine
