#pragma once

#include "driving_modes/core/APelto_Component.h"
#include "driving_modes/ui/Pelto_UI_Motion.h"

namespace engine::ui {
class CanvasGroup;
class Label;
}  // namespace engine::ui

/// Pops a panel up, and lets it fade out again, whenever one of the texts that it watches changes.
class Pelto_UI_PanelEnablerOnTextChange : public APelto_Component {
public:
    engine::Ref<engine::ui::CanvasGroup> targetPanel;
    std::vector<engine::Ref<engine::ui::Label>> text;  ///< by default the active ones below this object
    FIELDS(Pelto_UI_PanelEnablerOnTextChange, targetPanel, text)

private:
    void OnEnable() override { pulse.Reset(); }
    void OnDisable() override { pulse.Reset(); }
    void OnLateFrame() override;

    bool AnyChanged();
    engine::Routine Pop();

    std::vector<std::optional<std::string>> oldText;
    Pelto_UI_Motion::ChangePulse pulse;
    engine::Vec3 defaultScale;
};
