/*
 * Keeps a wheel's collider in step with its slot, both when the detail is installed or removed and
 * when the component is enabled or disabled.
 */
#include "workshop/assembly/InstalledWheel.h"

#include "engine/physics/WheelCollider.h"

namespace Tavrin::Car {

void InstalledWheel::SetInstalledState() {
    InstalledDetailWithScrews::SetInstalledState();
    EnableWheel(true);
}

void InstalledWheel::SetUninstalledState() {
    InstalledDetailWithScrews::SetUninstalledState();
    EnableWheel(false);
}

void InstalledWheel::OnEnable() {
    InstalledDetailWithScrews::OnEnable();
    EnableWheel(true);
}

void InstalledWheel::OnDisable() {
    InstalledDetailWithScrews::OnDisable();
    EnableWheel(false);
}

// Sets the state outright, so being reached twice for one change gives the same result as once.
void InstalledWheel::EnableWheel(bool isEnabled) {
    if (_wheelCollider)
        _wheelCollider->SetEnabled(isEnabled);
}

}  // namespace Tavrin::Car
