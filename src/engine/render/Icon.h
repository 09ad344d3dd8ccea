#pragma once

#include "engine/geometry/Texture.h"
#include "engine/scene/Object.h"

namespace engine {

struct IconOptions {
    int width = 192;  ///< pixels
    int height = 192;
    float yaw = 215;   ///< the way the camera looks, in the model's space; by default at its front right
    float pitch = 25;  ///< degrees down
};

/// A portrait of the enabled renderers on an object and below it, as they are now, in a studio's light and on a clear
/// ground. The object may be a template, or inactive. It is drawn when the texture is first shown.
std::shared_ptr<Texture> MakeIcon(const Object& model, const IconOptions& options = {});

}  // namespace engine
