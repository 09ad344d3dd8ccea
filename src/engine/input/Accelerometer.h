#pragma once

#include "engine/math/Vector.h"

/// The device's tilt.
namespace engine::Accelerometer {

bool IsPresent();
bool Enabled();
void SetEnabled(bool enabled);
/// Gravity in g along the screen's axes: x is positive while the right edge is lower. Zero until enabled.
Vec3 Acceleration();

}  // namespace engine::Accelerometer
