#pragma once

#include "driving_modes/core/APelto_Component.h"

/// Beside the vehicle camera: keeps the mission arrow in front of it, pointing at the current mission's target.
class Pelto_Camera : public APelto_Component {
public:
    Zelk_Camera* ZelkCamera();
    /// Made from the settings' template under the camera when there is none yet; none without a template.
    Pelto_ArrowIndicator* ArrowIndicator();

    void Indicator();

private:
    void OnFrame() override;

    engine::Ref<Zelk_Camera> zelkCamera;
    engine::Ref<Pelto_ArrowIndicator> arrowIndicator;
};
