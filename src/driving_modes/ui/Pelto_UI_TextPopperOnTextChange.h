#pragma once

#include "driving_modes/core/APelto_Component.h"
#include "driving_modes/ui/Pelto_UI_Motion.h"

namespace engine::ui {
class Label;
}

/// Makes a text swell and settle when it changes.
class Pelto_UI_TextPopperOnTextChange : public APelto_Component {
public:
    engine::Ref<engine::ui::Label> text;  ///< by default the one on this object
    FIELDS(Pelto_UI_TextPopperOnTextChange, text)

private:
    void OnEnable() override { pulse.Reset(); }
    void OnDisable() override { pulse.Reset(); }
    void OnLateFrame() override;

    engine::Routine Pop();

    std::string oldText;
    Pelto_UI_Motion::ChangePulse pulse;
    engine::Vec3 defaultScale;
};
