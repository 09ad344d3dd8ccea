#pragma once

#include "driving_modes/core/APelto_Component.h"

namespace engine::ui {
class Animator;
class Label;
}  // namespace engine::ui

/// The driving modes' toast: one message at a time, each for a moment.
class Pelto_UI_Informer : public APelto_Component {
public:
    engine::Ref<engine::Object> content;  ///< shown while a message is up
    engine::Ref<engine::ui::Label> infoText;
    engine::Ref<engine::ui::Animator> animator;  ///< optional
    FIELDS(Pelto_UI_Informer, content, infoText, animator)

    static Pelto_UI_Informer* Instance();
    /// Shows a text on the scene's informer. Does nothing without one, or for an empty text.
    static void Tell(std::string_view info);

    void Info(std::string_view info);

private:
    void OnFrame() override;

    static inline engine::Ref<Pelto_UI_Informer> instance;

    float timer = 0;  ///< seconds left
};
