#pragma once

#include "workshop/assembly/InstalledDetailWithScrews.h"

namespace engine {
class WheelCollider;
}

namespace Tavrin::Car {

/// The slot of a wheel. The car stands on that corner only while the slot is active.
class InstalledWheel : public InstalledDetailWithScrews {
public:
    engine::Ref<engine::WheelCollider> _wheelCollider;
    FIELDS(InstalledWheel, _wheelCollider)

    void SetInstalledState() override;
    void SetUninstalledState() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void EnableWheel(bool isEnabled);
};

}  // namespace Tavrin::Car
