#pragma once

#include "engine/ui/Label.h"
#include "vehicle/core/Zelk_GenericComponent.h"

/// A toast for the short texts that a vehicle announces.
class Zelk_UI_Informer : public Zelk_UIComponent {
public:
    engine::Ref<engine::ui::Label> informerText;
    engine::Ref<engine::ui::CanvasGroup> cGroup;  ///< its object is the toast
    float timer = 3;                              ///< seconds that a text stays
    FIELDS(Zelk_UI_Informer, informerText, cGroup, timer)

    /// None when the scene has none.
    static Zelk_UI_Informer* Instance();
    void Display(const std::string& textToDisplay);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Zelk_Events_OnZelkUIInformer(const std::string& text) { Display(text); }

    static inline engine::Ref<Zelk_UI_Informer> instance;
    float time = 0;  ///< seconds left
};
