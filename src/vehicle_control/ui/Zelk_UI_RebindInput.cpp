/*
 * Takes one action's binding through an interactive rebind and shows the result. Starting disables
 * the action, prompts the player and runs an operation; its cancel and its completion both lead to
 * EndRebind, which gives the operation up, enables the action and redraws. For a composite, each
 * completed part starts the operation for the next. The binding is kept by ID and turned into an
 * index when needed, so callers hold no index between uses.
 */
#include "vehicle_control/ui/Zelk_UI_RebindInput.h"

#include "engine/input/InputActionAsset.h"

using namespace engine;

void Zelk_UI_RebindInput::OnEnable() {
    // The event reports changes of any asset, so the handler redraws only for the asset that owns
    // this action.
    InputActionAsset::BoundControlsChanged.Add(this, [this](const InputActionAsset& asset) {
        if (m_Action && &m_Action->Map().OwningAsset() == &asset)
            UpdateBindingDisplay();
    });
    UpdateActionLabel();
    UpdateBindingDisplay();
}

void Zelk_UI_RebindInput::OnDisable() {
    InputActionAsset::BoundControlsChanged.RemoveAll(this);
    // A widget that goes away must not leave its rebind waiting for input.
    if (m_RebindOperation)
        m_RebindOperation->Cancel();
}

// An unset action or ID counts as not configured and gives none silently; an ID that the action
// does not know is logged.
std::optional<int> Zelk_UI_RebindInput::ResolveActionAndBinding() const {
    if (!m_Action || m_BindingId.empty())
        return std::nullopt;
    if (const int index = m_Action->BindingIndex(m_BindingId); index >= 0)
        return index;
    Log::Error(Format("Cannot find binding with ID '{0}' on '{1}'", m_BindingId, m_Action->Name()));
    return std::nullopt;
}

bool Zelk_UI_RebindInput::IsPartOfComposite(int bindingIndex) const {
    // The bounds test lets callers ask about the index after the last binding, which is how their
    // walk over the parts ends.
    return bindingIndex < std::ssize(m_Action->Bindings()) && m_Action->Bindings()[bindingIndex].isPartOfComposite;
}

void Zelk_UI_RebindInput::UpdateActionLabel() {
    if (m_ActionLabel)
        m_ActionLabel->SetText(m_Action ? m_Action->Name() : "");
}

void Zelk_UI_RebindInput::UpdateBindingDisplay() {
    // An unknown binding is no error here: the display stays empty, the label is blanked, and the
    // listeners are still told.
    const int index = m_Action ? m_Action->BindingIndex(m_BindingId) : -1;
    const BindingDisplay display = index >= 0 ? m_Action->Display(index, m_DisplayStringOptions) : BindingDisplay();
    if (m_BindingText)
        m_BindingText->SetText(display.text);
    m_UpdateBindingUIEvent(*this, display);
}

void Zelk_UI_RebindInput::ResetToDefault() {
    const std::optional<int> index = ResolveActionAndBinding();
    if (!index)
        return;
    // The parts follow their composite in the list. With the composite at 2 and parts at 3 to 6,
    // the loop clears 3, 4, 5 and 6 and stops at 7.
    if (m_Action->Bindings()[*index].IsComposite()) {
        for (int part = *index + 1; IsPartOfComposite(part); ++part)
            m_Action->RemoveOverride(part);
    } else {
        m_Action->RemoveOverride(*index);
    }
    UpdateBindingDisplay();
}

void Zelk_UI_RebindInput::StartInteractiveRebind() {
    const std::optional<int> index = ResolveActionAndBinding();
    if (!index)
        return;
    // A composite takes no control itself, so asking begins with its first part; one without parts
    // starts nothing.
    if (!m_Action->Bindings()[*index].IsComposite())
        PerformInteractiveRebind(*index, false);
    else if (IsPartOfComposite(*index + 1))
        PerformInteractiveRebind(*index + 1, true);
}

void Zelk_UI_RebindInput::PerformInteractiveRebind(int bindingIndex, bool allCompositeParts) {
    if (m_RebindOperation)
        m_RebindOperation->Cancel();
    // This has to come after the cancel above, because EndRebind enables the action again.
    m_Action->Disable();

    m_RebindOperation = std::make_unique<RebindOperation>(*m_Action, bindingIndex);
    m_RebindOperation->Canceled.Add(this, [this] { EndRebind(true); });
    m_RebindOperation->Completed.Add(this, [this, bindingIndex, allCompositeParts] {
        EndRebind(false);
        if (allCompositeParts && IsPartOfComposite(bindingIndex + 1))
            PerformInteractiveRebind(bindingIndex + 1, true);
    });
    // The prompt asks the operation which control it expects, so the operation must exist by now.
    Prompt(m_Action->Bindings()[bindingIndex]);
    // Listeners receive the operation before it starts, while they can still adjust it.
    m_RebindStartEvent(*this, *m_RebindOperation);
    m_RebindOperation->Start();
}

void Zelk_UI_RebindInput::Prompt(const InputBinding& binding) const {
    if (m_RebindOverlay)
        m_RebindOverlay->SetActive(true);
    if (m_RebindText) {
        // A part named Up that expects a Button reads "Binding 'Up'. Waiting for Button input...".
        const std::string prefix = binding.isPartOfComposite ? "Binding '" + binding.name + "'. " : "";
        const std::string expected = m_RebindOperation->ExpectedControlType();
        m_RebindText->SetText(prefix +
                              (expected.empty() ? "Waiting for input..." : "Waiting for " + expected + " input..."));
    }
    // Last resort when nothing else can tell the player to act: the binding's own label carries
    // the notice until EndRebind redraws it.
    if (!m_RebindOverlay && !m_RebindText && !m_RebindStartEvent.HasListeners() && m_BindingText)
        m_BindingText->SetText("<Waiting...>");
}

// The listeners of a cancel still see the overlay; those of a completion see it gone.
void Zelk_UI_RebindInput::EndRebind(bool canceled) {
    // Moved out first, so ongoingRebind is already null for the stop listeners, while the
    // operation they are handed lives until this method returns.
    const std::unique_ptr<RebindOperation> operation = std::move(m_RebindOperation);
    const auto hideOverlay = [this] {
        if (m_RebindOverlay)
            m_RebindOverlay->SetActive(false);
    };
    if (m_Action)
        m_Action->Enable();
    if (!canceled)
        hideOverlay();
    m_RebindStopEvent(*this, *operation);
    if (canceled)
        hideOverlay();
    // Needed after a cancel too, since the label may still hold the waiting notice.
    UpdateBindingDisplay();
}

// Empty entries in the list are skipped.
void Zelk_UI_RebindInputReset::OnClick() {
    for (Zelk_UI_RebindInput* widget : rebindInputs)
        if (widget)
            widget->ResetToDefault();
}
