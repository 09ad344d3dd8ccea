#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Image effects for the camera on the same object, while this is enabled.
class PostProcessVolume : public Component {
public:
    float bloom = 0.6f;
    float bloomThreshold = 0.8f;  ///< the brightness on the screen from which things glow
    float vignette = 0.3f;
    float saturation = 1.1f;
    float contrast = 1.06f;
    FIELDS(PostProcessVolume, bloom, bloomThreshold, vignette, saturation, contrast)
};

}  // namespace engine
