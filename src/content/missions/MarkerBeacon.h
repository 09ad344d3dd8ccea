#pragma once

#include "engine/scene/Object.h"

namespace Tavrin::Content {

struct BeaconLook {
    engine::Pose at;
    std::string_view icon;   ///< of the icon font
    std::string_view title;  ///< a localization key
    engine::Color color;
    float radius = 4;  ///< metres
};

/// Makes `root` a place to drive into: a trigger inside a ring of light. Answers the sign that floats above it, for
/// its owner to turn to the camera.
engine::Object& BuildBeacon(engine::Object& root, const BeaconLook& look);

}  // namespace Tavrin::Content
