#pragma once

#include "engine/input/RebindOperation.h"
#include "engine/ui/Label.h"
#include "vehicle/core/Zelk_GenericComponent.h"

/// Shows one binding of one action, and lets the player choose another control for it. After changing a field of an
/// enabled widget, call the two updates.
class Zelk_UI_RebindInput : public Zelk_UIComponent {
public:
    engine::Ref<engine::InputAction> m_Action;
    std::string m_BindingId;
    engine::DisplayStringOptions m_DisplayStringOptions;
    engine::Ref<engine::ui::Label> m_ActionLabel;
    engine::Ref<engine::ui::Label> m_BindingText;
    engine::Ref<engine::Object> m_RebindOverlay;  ///< shown while it waits for the control
    engine::Ref<engine::ui::Label> m_RebindText;  ///< the prompt in the overlay
    engine::Event<Zelk_UI_RebindInput&, const engine::BindingDisplay&> m_UpdateBindingUIEvent;
    engine::Event<Zelk_UI_RebindInput&, engine::RebindOperation&> m_RebindStartEvent;
    engine::Event<Zelk_UI_RebindInput&, engine::RebindOperation&> m_RebindStopEvent;
    FIELDS(Zelk_UI_RebindInput, m_Action, m_BindingId, m_DisplayStringOptions, m_ActionLabel, m_BindingText,
           m_RebindOverlay, m_RebindText, m_UpdateBindingUIEvent, m_RebindStartEvent, m_RebindStopEvent)

    /// The parts of a composite are asked for one after another.
    void StartInteractiveRebind();
    void ResetToDefault();
    void UpdateBindingDisplay();
    void UpdateActionLabel();
    /// None while idle.
    engine::RebindOperation* ongoingRebind() const { return m_RebindOperation.get(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    /// The binding's index in the action.
    std::optional<int> ResolveActionAndBinding() const;
    bool IsPartOfComposite(int bindingIndex) const;
    void PerformInteractiveRebind(int bindingIndex, bool allCompositeParts);
    void Prompt(const engine::InputBinding& binding) const;
    void EndRebind(bool canceled);

    std::unique_ptr<engine::RebindOperation> m_RebindOperation;
};

/// Resets a set of rebinding widgets at once.
class Zelk_UI_RebindInputReset : public Zelk_UIComponent {
public:
    std::vector<engine::Ref<Zelk_UI_RebindInput>> rebindInputs;
    FIELDS(Zelk_UI_RebindInputReset, rebindInputs)

    void OnClick();
};
