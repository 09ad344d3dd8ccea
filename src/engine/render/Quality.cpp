#include "engine/render/Quality.h"

#include "engine/math/Scalar.h"
#include "engine/scene/Loop.h"

#include <optional>

namespace engine::Quality {
namespace {

constexpr Settings Levels[LevelCount] = {
    {.name = "Low",
     .resolution = 0.67f,
     .reach = 0.6f,
     .detail = 0.6f,
     .pixelLights = 2,
     .shadowMapSize = 1024,
     .samples = 1},
    {.name = "Medium",
     .resolution = 1,
     .reach = 1,
     .detail = 1,
     .pixelLights = 4,
     .shadowMapSize = 2048,
     .smoothEdges = true,
     .samples = 1},
    {.name = "High",
     .resolution = 1,
     .reach = 1.4f,
     .detail = 1.4f,
     .pixelLights = 4,
     .shadowMapSize = 4096,
     .softShadows = true,
     .smoothEdges = true,
     .samples = 1},
    {.name = "Ultra",
     .resolution = 1,
     .reach = 2,
     .detail = 2,
     .pixelLights = 4,
     .shadowMapSize = 4096,
     .softShadows = true,
     .samples = 4},
};

constexpr Settings Shrunk(Settings level, float resolution, float reach, float detail) {
    level.resolution = resolution;
    level.reach = reach;
    level.detail = detail;
    return level;
}

/// Every pixel is shaded on the processor, so the world's picture is a little smaller, and the upscaling filter that
/// smooths its edges hides that. The low level gives up the most: meshes take their simpler forms from nearer on, so
/// that the car that the camera follows takes its own however the camera sways, where the world's picture is too
/// coarse to show the difference.
constexpr Settings SoftwareLevels[LevelCount] = {
    Shrunk(Levels[0], 0.5f, 0.5f, 0.4f),
    Shrunk(Levels[1], 0.8f, 1, 1),
    Levels[2],
    Levels[3],
};

int defaultLevel = 1;
bool softwareRenderer = false;
std::optional<int> chosenLevel;

int Existing(int level) {
    return ClampInt(level, 0, LevelCount - 1);
}

}  // namespace

int Level() {
    return chosenLevel.value_or(defaultLevel);
}

void SetLevel(int level) {
    // The choice lasts until the engine stops; a new start takes the default again.
    static const bool forgetsOnStop = [] {
        Loop::Hook(Loop::Stage::Shutdown, [] { chosenLevel.reset(); });
        return true;
    }();
    (void)forgetsOnStop;
    chosenLevel = Existing(level);
}

void SetDefaultLevel(int level) {
    defaultLevel = Existing(level);
}

void SetSoftwareRenderer(bool software) {
    softwareRenderer = software;
}

const Settings& Of(int level) {
    return (softwareRenderer ? SoftwareLevels : Levels)[Existing(level)];
}

}  // namespace engine::Quality
