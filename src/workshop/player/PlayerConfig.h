#pragma once

#include "engine/scene/Resources.h"

namespace Tavrin::Characters {

/// How the player walks, looks and carries.
struct PlayerConfig : engine::Asset {
    float MovementSpeed = 5;  ///< m/s
    float LookRotationSensitivity = 1;
    float SmoothRotation = 5;      ///< per second
    float TopAngleClamp = 89;      ///< degrees of pitch
    float BottomAngleClamp = -89;  ///< degrees of pitch
    float CrouchMultiplier = 0.5f;
    float CrouchSpeed = 0.3f;            ///< seconds
    float ThrowPower = 2;                ///< N s
    float ThrowAngle = 0;                ///< degrees downwards
    float InteractDistance = 3;          ///< metres
    float CameraShakeAmplitude = 0.03f;  ///< metres a frame
    float CameraShakeFrequency = 1;      ///< radians a metre
    float StepInterval = 0.5f;           ///< seconds
    float SnapSpeed = 0.5f;              ///< seconds that a detail takes to reach the hands
    FIELDS(PlayerConfig, MovementSpeed, LookRotationSensitivity, SmoothRotation, TopAngleClamp, BottomAngleClamp,
           CrouchMultiplier, CrouchSpeed, ThrowPower, ThrowAngle, InteractDistance, CameraShakeAmplitude,
           CameraShakeFrequency, StepInterval, SnapSpeed)
};

}  // namespace Tavrin::Characters
