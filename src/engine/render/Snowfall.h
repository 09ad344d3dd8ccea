#pragma once

#include "engine/render/ListRenderer.h"
#include "engine/render/Material.h"

namespace engine {

/// Snow that falls all around the camera, wherever that is, but for inside an Interior.
class Snowfall : public ListRenderer {
public:
    /// Gives the flakes' colour, and by "_Intensity" their number: 0.6 is gentle, 10 a blizzard.
    std::shared_ptr<Material> material;
    Vec3 velocity{0.5f, -1.1f, 0.25f};  ///< m/s
    FIELDS(Snowfall, material, velocity)

    std::optional<Bounds> DrawnBounds(const View& view) override;
    void Fill(DrawList& list, const View& view) override;
};

}  // namespace engine
