#pragma once

#include "engine/render/View.h"
#include "engine/scene/Object.h"

namespace engine {

/// A flat mirror, centred on its object and facing along its forward axis. It makes the Camera on the same object see
/// what the main camera would see in the glass. Build one with AddMirror.
class Mirror : public Component {
public:
    Vec2 size{1, 1};          ///< metres
    float drawDistance = 15;  ///< from farther off it keeps its last picture
    FIELDS(Mirror, size, drawDistance)

    /// None when the viewer does not see the glass.
    std::optional<View> Reflect(const View& viewer, float farClip, Vec2 pixelSize) const;
};

/// Adds the mirror, its camera and its glass. `resolution` is the picture's height in pixels.
Mirror& AddMirror(Object& object, Vec2 size, int resolution = 256);

}  // namespace engine
