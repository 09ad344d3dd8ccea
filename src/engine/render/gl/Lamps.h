#pragma once

#include "engine/render/View.h"
#include "engine/scene/Layers.h"

#include <span>
#include <vector>

namespace engine::gl {

/// The lights that can show in one view, and the choice among them for each mesh.
class Lamps {
public:
    static constexpr int MostPerVertex = 8;

    /// Lamps laid out as the surface shaders take them.
    struct Set {
        static constexpr int VectorsEach = 3;

        int count = 0;
        std::array<Vec4, MostPerVertex * VectorsEach> vectors{};  ///< dark beyond the count

        std::span<const Vec4> First(int lamps) const { return std::span(vectors).first(lamps * VectorsEach); }
    };

    struct Choice {
        Set perPixel;
        Set perVertex;
    };

    /// What decides how finely a surface is lit.
    struct Receiver {
        Bounds bounds;
        float vertexSpacing = Infinity;  ///< metres
        bool glossy = false;
    };

    Lamps() = default;
    Lamps(const View& view, LayerMask layers, float exposure);

    /// The ones that matter most. A lamp is worked out for each pixel only where the vertices would not do.
    Choice For(const Receiver& receiver) const;

private:
    struct Lamp {
        std::array<Vec4, Set::VectorsEach> vectors;
        Vec3 position;
        Bounds reach;
        float range = 0;
        float importance = 0;
        float finestDetail = 0;  ///< the widest spacing of vertices that still shows its light well, metres
    };

    std::vector<const Lamp*> Reaching(const Bounds& bounds) const;

    std::vector<Lamp> _lamps;
};

}  // namespace engine::gl
