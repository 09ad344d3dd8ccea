#pragma once

#include "engine/scene/Object.h"

namespace engine {
class Camera;
}

/// Lets the camera on its object draw only a few times a second.
class ReflectionCamLimiter : public engine::Component {
public:
    float FPS = 5;  ///< pictures per second
    FIELDS(ReflectionCamLimiter, FPS)

private:
    void OnStart() override;
    void OnDestroy() override { CancelCalls(); }

    engine::Ref<engine::Camera> renderCam;
};
