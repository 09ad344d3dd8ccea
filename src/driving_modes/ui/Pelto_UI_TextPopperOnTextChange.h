#pragma once

#include "driving_modes/core/APelto_Component.h"

namespace engine::ui {
class Label;
}

/// Makes a text swell and settle when it changes.
class Pelto_UI_TextPopperOnTextChange : public APelto_Component {
public:
    engine::Ref<engine::ui::Label> text;  ///< by default the one on this object
    FIELDS(Pelto_UI_TextPopperOnTextChange, text)

private:
    void OnEnable() override { Reset(); }
    void OnDisable() override { Reset(); }
    void OnLateFrame() override;

    void Reset();
    engine::Routine Pop();

    std::string oldText;
    float timer = 0;
    engine::Vec3 defaultScale;
    bool interacting = false;
};
