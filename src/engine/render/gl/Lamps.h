#pragma once

#include "engine/render/View.h"
#include "engine/scene/Layers.h"

#include <span>
#include <vector>

namespace engine::gl {

/// The lights that can show in one view, and the choice among them for each mesh.
class Lamps {
public:
    static constexpr int MostPerMesh = 8;
    static constexpr int VectorsEach = 3;

    /// Laid out as the surface shader's `lamps`. The unused ones are dark.
    struct Choice {
        int count = 0;
        std::array<Vec4, MostPerMesh * VectorsEach> vectors;
    };

    Lamps() = default;
    Lamps(const View& view, LayerMask layers);

    /// The ones that matter most, as many as the quality allows.
    Choice For(const Bounds& bounds) const;

private:
    struct Lamp {
        std::array<Vec4, VectorsEach> vectors;
        Bounds reach;
        float range = 0;
        float importance = 0;
    };

    std::vector<Lamp> _lamps;
};

}  // namespace engine::gl
