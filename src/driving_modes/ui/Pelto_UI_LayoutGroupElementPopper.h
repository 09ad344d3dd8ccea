#pragma once

#include "driving_modes/core/APelto_Component.h"

/// Pops in this object and those below it one after another, whenever it is shown.
class Pelto_UI_LayoutGroupElementPopper : public APelto_Component {
public:
    bool initialized = false;
    std::vector<engine::Ref<engine::Object>> elements;
    std::vector<engine::Vec3> defaultScale;

private:
    void OnEnable() override;
    void OnDisable() override { RestoreScales(); }

    void RestoreScales();
    engine::Routine Pop(std::size_t index);
};
