#pragma once

#include <string_view>

/// The graphics quality: 0 low, 1 medium, 2 high, 3 ultra. Until it is set it is medium, or ultra on a real GPU.
/// Without a GPU the low and medium levels are tuned for a renderer that shades every pixel on the processor.
namespace engine::Quality {

inline constexpr int LevelCount = 4;

struct Settings {
    std::string_view name;
    float resolution;  ///< of the world's picture, as a share of the screen's
    float reach;       ///< scales draw distances
    float detail;      ///< scales the distances from which meshes take their simpler forms
    int pixelLights;   ///< lamps that a mesh takes for each pixel, 2 or 4; further ones light its vertices
    int shadowMapSize;
    bool softShadows;
    bool smoothEdges;  ///< by a filter over the finished picture
    int samples;       ///< for each pixel
};

int Level();
/// A level that does not exist is clamped.
void SetLevel(int level);
/// The level that holds while none has been set.
void SetDefaultLevel(int level);
/// Whether pictures are drawn by the processor alone.
void SetSoftwareRenderer(bool software);
const Settings& Of(int level);
inline const Settings& Current() {
    return Of(Level());
}

}  // namespace engine::Quality
