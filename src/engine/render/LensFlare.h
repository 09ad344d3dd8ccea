#pragma once

#include "engine/render/ListRenderer.h"

#include <functional>

namespace engine {

/// The glare around a lamp, in the colour of the Light on the same object if there is one.
class LensFlare : public ListRenderer {
public:
    float intensity = 1;
    Color color = Colors::White;
    float size = 1;  ///< metres across at intensity 1
    /// Seen only from inside the cone of a spot light on the same object.
    bool attenuationByLightShape = true;
    FIELDS(LensFlare, intensity, color, size, attenuationByLightShape)

    /// When set, it gives `intensity` each time the flare is about to be drawn: for a lamp whose glare is dear to work
    /// out and matters to nothing but the picture.
    std::function<float()> intensityWhenDrawn;

    std::optional<Bounds> DrawnBounds(const View& view) override;
    void Fill(DrawList& list, const View& view) override;
};

}  // namespace engine
