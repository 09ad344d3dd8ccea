#pragma once

#include "engine/scene/Object.h"

namespace engine {

enum class LightKind { Point, Spot };
/// Where more lamps reach a mesh than it can take for each pixel, the per-vertex ones give way first.
enum class LightRenderMode { Auto, PerPixel, PerVertex };

/// A lamp. A spot shines along its object's forward axis. Lamps cast no shadows; the sun belongs to the Atmosphere.
class Light : public Component {
public:
    LightKind kind = LightKind::Point;
    Color color = Colors::White;
    float intensity = 1;      ///< 1 lights what is close as the sun would; a third is left at half of the range
    float range = 10;         ///< metres
    float spotAngle = 60;     ///< the whole cone, degrees
    float drawDistance = 90;  ///< it has faded out this far from the camera
    LightRenderMode renderMode = LightRenderMode::Auto;
    FIELDS(Light, kind, color, intensity, range, spotAngle, drawDistance, renderMode)
};

}  // namespace engine
