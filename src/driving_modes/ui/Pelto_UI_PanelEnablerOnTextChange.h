#pragma once

#include "driving_modes/core/APelto_Component.h"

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
    void OnEnable() override { Reset(); }
    void OnDisable() override { Reset(); }
    void OnLateFrame() override;

    void Reset();
    bool AnyChanged();
    engine::Routine Pop();

    std::vector<std::optional<std::string>> oldText;
    float timer = 0;
    engine::Vec3 defaultScale;
    bool interacting = false;
};
