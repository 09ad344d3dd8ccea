#pragma once

#include "driving_modes/core/APelto_Component.h"

namespace engine::ui {
class CanvasGroup;
}

/// Fades a canvas group in whenever it is shown.
class Pelto_UI_CanvasGroupFader : public APelto_Component {
public:
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;  ///< by default the one on this object
    FIELDS(Pelto_UI_CanvasGroupFader, canvasGroup)

private:
    void OnEnable() override;
    void OnDisable() override;

    engine::ui::CanvasGroup* Group();
    engine::Routine FadeIn();
};
