#pragma once

#include "engine/scene/Resources.h"

namespace Tavrin::Car {

/// How the driver looks around the cabin.
struct CarRotationConfig : engine::Asset {
    float LookRotationSensitivity = 0;
    float SmoothRotation = 0;  ///< per second
    float XAngleClamp = 0;     ///< degrees to each side
    float YAngleClamp = 0;     ///< degrees up and down
    FIELDS(CarRotationConfig, LookRotationSensitivity, SmoothRotation, XAngleClamp, YAngleClamp)
};

/// Turns the cabin camera by the look input. Nothing turns until it is set up.
class CameraRotator : public engine::Component {
public:
    engine::Ref<engine::Object> _rotationTarget;
    FIELDS(CameraRotator, _rotationTarget)

    void Setup(std::shared_ptr<const CarRotationConfig> config) { _config = std::move(config); }
    void SetRotation(engine::Vec2 delta) { _cachedDeltaRotation = delta; }
    /// Looks straight ahead.
    void ResetRotation();
    void ApplyRotation(float deltaTime);

private:
    void OnPhysicsStep() override { ApplyRotation(engine::Time::Delta()); }

    std::shared_ptr<const CarRotationConfig> _config;
    engine::Vec2 _cachedDeltaRotation;
    engine::Vec2 _cashedSmoothedDeltaRotation;
    float _currentCameraRotationAngleX = 0;  ///< yaw, in degrees
    float _currentCameraRotationAngleY = 0;  ///< pitch
};

}  // namespace Tavrin::Car
