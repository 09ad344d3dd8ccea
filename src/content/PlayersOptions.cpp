#include "content/PlayersOptions.h"

#include "driving_modes/core/Pelto.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcessVolume.h"

using namespace engine;

namespace Tavrin::Content {

Camera& TakeThePlayersOptions(Camera& camera) {
    auto& volume = camera.Owner().Add<PostProcessVolume>([](PostProcessVolume& look) {
        // Only lamps, headlights and the sun's glint glow: lit snow stays below the threshold.
        look.bloom = 0.5f;
        look.bloomThreshold = 0.85f;
        look.vignette = 0.25f;
        look.saturation = 1.08f;
        // Kept low: the snow is near white and the night near black, and both would flatten.
        look.contrast = 1.03f;
    });
    volume.SetEnabled(Pelto::GetImageEffects());
    camera.renderShadows = Pelto::GetShadows();
    return camera;
}

}  // namespace Tavrin::Content
