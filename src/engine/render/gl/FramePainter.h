#pragma once

#include "engine/render/gl/Compositor.h"
#include "engine/render/gl/WorldPass.h"

namespace engine::gl {

/// Draws whole frames: shadows, the cameras with textures, those of the screen, image effects and the overlay.
class FramePainter {
public:
    void DrawToWindow();
    Picture Capture();
    void WarmUp();

    const Device& GraphicsCard() const { return _device; }

private:
    /// All but the last step, which is the only one to touch the screen.
    void Prepare();
    void DrawTexture(Camera& camera, const Camera* viewer);
    void DrawWorld(const std::vector<Camera*>& cameras);
    void DrawNewIcons();
    void Compose();

    Device _device;
    ListPass _lists{_device};
    WorldPass _worldPass{_device, _lists};
    Compositor _compositor{_device};
    Target _world;     ///< keeps its picture through frames without a camera
    Target _captured;  ///< kept, so that taking a picture every frame allocates nothing
    DrawList _overlay;
};

}  // namespace engine::gl
