/*
 * Turns look input into a smoothed yaw and pitch, held within the configured limits and written to
 * the target each physics step.
 */
#include "workshop/car/CameraRotator.h"

#include "foundation/utils/Extensions.h"

using namespace engine;

namespace Tavrin::Car {

void CameraRotator::ResetRotation() {
    _rotationTarget->SetLocalRotation({});
    // ApplyRotation builds on these angles and not on the target's rotation, so they must be
    // cleared together with it.
    _currentCameraRotationAngleX = 0;
    _currentCameraRotationAngleY = 0;
    _cachedDeltaRotation = {};
}

void CameraRotator::ApplyRotation(float deltaTime) {
    if (!_config)
        return;
    // Scaled in place, so that a delta which no new one replaces dies away.
    _cachedDeltaRotation *= _config->LookRotationSensitivity * deltaTime;
    // With SmoothRotation at 10 and a step of 0.02 s, a fifth of the gap is closed.
    _cashedSmoothedDeltaRotation =
        Lerp(_cashedSmoothedDeltaRotation, _cachedDeltaRotation, _config->SmoothRotation * deltaTime);
    _currentCameraRotationAngleX = Extensions::ClampAngle(_currentCameraRotationAngleX + _cashedSmoothedDeltaRotation.x,
                                                          -_config->XAngleClamp, _config->XAngleClamp);
    _currentCameraRotationAngleY = Extensions::ClampAngle(_currentCameraRotationAngleY + _cashedSmoothedDeltaRotation.y,
                                                          -_config->YAngleClamp, _config->YAngleClamp);
    // Yaw goes second, as the turn about the vertical axis.
    _rotationTarget->SetLocalEuler({_currentCameraRotationAngleY, _currentCameraRotationAngleX, 0});
}

}  // namespace Tavrin::Car
