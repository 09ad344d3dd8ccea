/*
 * Reads and writes the tilt state that Devices holds; while the sensor is disabled, Acceleration
 * answers zero whatever was last stored.
 */
#include "engine/input/Accelerometer.h"

#include "engine/input/Devices.h"

namespace engine::Accelerometer {

bool IsPresent() {
    return Devices::Get().hasAccelerometer;
}

bool Enabled() {
    return Devices::Get().accelerometerEnabled;
}

void SetEnabled(bool enabled) {
    Devices::Get().accelerometerEnabled = enabled;
}

Vec3 Acceleration() {
    return Enabled() ? Devices::Get().acceleration : Vec3();
}

}  // namespace engine::Accelerometer
