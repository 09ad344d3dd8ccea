/*
 * Shows the active quest on the gameplay screen and lets the player pick another from a menu.
 * QuestUIController::Init hands the QuestManager to the badge, which redraws on its Changed event,
 * and takes the quest database from it. A touch on the badge reaches OpenMenu, which remembers the
 * current player state, switches to the interaction state and fills the menu. A picked row calls
 * back into SelectQuest, which starts that quest and shows the menu again, while closing runs
 * CloseMenu, which brings back the remembered kind of state.
 */
#include "quests/hud/QuestHud.h"

#include "engine/core/Text.h"
#include "foundation/localization/LocalizationService.h"
#include "workshop/player/states/CarStates.h"
#include "workshop/player/states/FPSState.h"
#include "workshop/player/states/NPCInteractionState.h"

using namespace engine;

namespace Tavrin::UI::Quests {

using Localization::LocaleOr;
using ::Tavrin::Quests::QuestManager;
using ::Tavrin::Quests::Configs::QuestDatabase;

namespace {

// A label left unset in the layout is skipped.
void SetLabel(const Ref<ui::Label>& label, std::string_view text) {
    if (label)
        label->SetText(text);
}

}  // namespace

// QuestHudWidgetView

void QuestHudWidgetView::OnCreate() {
    MakePips();
    if (_button)
        _button->Clicked.Add(this, [this] { Clicked(); });
}

void QuestHudWidgetView::OnDestroy() {
    if (_button)
        _button->Clicked.RemoveAll(this);
    if (_questManager)
        _questManager->Changed.RemoveAll(this);
}

// Does its work once: the template itself becomes the first pip, and copies under the same parent
// fill the list up to PipCount. Refresh calls it too, so the pips exist even if a Refresh comes
// before OnCreate.
void QuestHudWidgetView::MakePips() {
    if (!_steps.empty() || !_stepTemplate)
        return;
    _steps.emplace_back(_stepTemplate);
    while (_steps.size() < PipCount)
        _steps.emplace_back(&_stepTemplate->Instantiate(_stepTemplate->Parent()));
}

void QuestHudWidgetView::Init(QuestManager* questManager) {
    // The earlier manager is let go first, so a second Init leaves neither a double subscription
    // nor one to a manager that is no longer shown.
    if (_questManager)
        _questManager->Changed.RemoveAll(this);
    _questManager = questManager;
    if (_questManager)
        _questManager->Changed.Add(this, &QuestHudWidgetView::Refresh);
    Refresh();
}

void QuestHudWidgetView::Refresh() {
    // The subscription is kept while the badge is hidden, so that a later Changed can show it
    // again.
    if (!_questManager || !_questManager->HasActiveQuest()) {
        SetVisible(false);
        return;
    }
    if (!Owner().ActiveSelf())
        SetVisible(true);
    MakePips();
    const int index = _questManager->ActiveStepIndex();
    const int count = _questManager->ActiveStepCount();
    // A missing title or description clears its label, so the previous quest's text doesn't stay
    // behind.
    SetLabel(_title, _questManager->ActiveQuestTitle().value_or(""));
    SetLabel(_description, _questManager->ActiveQuestDesc().value_or(""));
    SetLabel(_stepTxt, LocaleOr(Format("Step {0}/{1}", index, count), "quest_step_format", index, count));
    // Pips past the step count are switched off, and a pip's first child goes off once its step
    // lies before the active index. With index 2 and count 5, pips 0 to 4 are shown and the marks
    // of 2, 3 and 4 are on. A quest with more than ten steps just uses all ten pips.
    for (int pip = 0; pip < static_cast<int>(_steps.size()); ++pip) {
        Object* object = _steps[pip].Get();
        if (!object)
            continue;
        object->SetActive(pip < count);
        if (!object->Children().empty())
            object->Children().front()->SetActive(pip >= index);
    }
}

// QuestMenuItemView

void QuestMenuItemView::OnCreate() {
    if (_button)
        _button->Clicked.Add(this, &QuestMenuItemView::Select);
}

void QuestMenuItemView::OnDestroy() {
    if (_button)
        _button->Clicked.RemoveAll(this);
}

void QuestMenuItemView::Setup(std::string questId, const std::string& title, const std::string& description,
                              const std::string& stepText, bool isActive,
                              std::function<void(const std::string&)> onSelect) {
    // The row keeps the id and the callback for a later click, and no pointer to the quest itself.
    _questId = std::move(questId);
    _onSelect = std::move(onSelect);
    SetLabel(_title, title);
    SetLabel(_description, description);
    SetLabel(_step, stepText);
    if (_activeMarker)
        _activeMarker->SetActive(isActive);
}

void QuestMenuItemView::Select() {
    // A row that was never set up has an empty id and no callback, so a click on it does nothing.
    if (!IsBlank(_questId) && _onSelect)
        _onSelect(_questId);
}

// QuestMenuView

void QuestMenuView::OnCreate() {
    if (_closeButton)
        _closeButton->Clicked.Add(this, &QuestMenuView::Close);
}

void QuestMenuView::OnDestroy() {
    if (_closeButton)
        _closeButton->Clicked.RemoveAll(this);
}

void QuestMenuView::Close() {
    if (_onClose)
        _onClose();
}

// May be called while the menu is already open: the rows are thrown away and built anew, which is
// how SelectQuest moves the active mark. Only onClose is stored here; onSelectQuest is handed on
// to each row.
void QuestMenuView::Show(const QuestDatabase* database, QuestManager* questManager,
                         std::function<void(const std::string&)> onSelectQuest, std::function<void()> onClose) {
    _onClose = std::move(onClose);
    Root().SetActive(true);
    SetLabel(_header, LocaleOr("Quests", "quests_title"));
    Rebuild(database, questManager, onSelectQuest);
}

void QuestMenuView::Hide() {
    DestroyItems();
    Root().SetActive(false);
}

void QuestMenuView::DestroyItems() {
    for (const Ref<QuestMenuItemView>& item : _items) {
        // The list refers to the row's component, but its owner is destroyed, so the whole row
        // object goes.
        if (item)
            item->Owner().Destroy();
    }
    _items.clear();
}

void QuestMenuView::Rebuild(const QuestDatabase* database, const QuestManager* questManager,
                            const std::function<void(const std::string&)>& onSelectQuest) {
    DestroyItems();
    // The old rows are gone by now, so without a database, a container or a template the menu
    // stays empty.
    if (!database || !_content || !_itemTemplate)
        return;
    // A null id, whether from a missing manager or from the manager itself, leaves every row
    // marked as not active.
    const std::string* activeId = questManager ? questManager->ActiveQuestId() : nullptr;
    for (const auto& quest : database->Quests()) {
        if (!quest)
            continue;
        auto& item = _itemTemplate->Owner().Instantiate(_content.Get()).Require<QuestMenuItemView>();
        // The template may be kept switched off in the scene, so its copy is switched on
        // explicitly.
        item.Owner().SetActive(true);
        const bool isActive = activeId && *activeId == quest->Id;
        // The manager is used only when isActive is true, which needs an id that came from it, so
        // no null check is needed here. The index counts from 0: index 0 of 4 steps reads as 1/4.
        const std::string stepText =
            isActive ? LocaleOr(Format("Step {0}/{1}: {2}", questManager->ActiveStepIndex() + 1,
                                       questManager->ActiveStepCount(), questManager->ActiveStepName()),
                                "quest_step_with_name_format", questManager->ActiveStepIndex() + 1,
                                questManager->ActiveStepCount(), questManager->ActiveStepName())
                     : LocaleOr("Not active", "quest_not_active");
        item.Setup(quest->Id, quest->LocalizedTitle(), quest->LocalizedDescription(), stepText, isActive,
                   onSelectQuest);
        _items.emplace_back(&item);
    }
}

// QuestUIController

void QuestUIController::Init(::Infrastructure::StateMachine& stateMachine, QuestManager* questManager) {
    _stateMachine = &stateMachine;
    // A manager passed in wins over the authored reference, and the scene is searched only when
    // both are missing.
    if (questManager)
        _questManager = questManager;
    if (!_questManager)
        _questManager = Scene::Find<QuestManager>();
    _database = _questManager ? _questManager->Database() : nullptr;
    if (_hudWidget) {
        _hudWidget->Init(_questManager.Get());
        // Removing first keeps a repeated Init from opening the menu twice on one touch.
        _hudWidget->Clicked.RemoveAll(this);
        _hudWidget->Clicked.Add(this, &QuestUIController::OpenMenu);
        _hudWidget->SetVisible(true);
    }
    if (_menuView)
        _menuView->Hide();
}

void QuestUIController::OnDestroy() {
    if (_hudWidget)
        _hudWidget->Clicked.RemoveAll(this);
}

void QuestUIController::OpenMenu() {
    if (!_stateMachine || !_menuView || !_questManager || !_database)
        return;
    // Only from a settled mode: from another screen or the way into or out of the car, there is no mode to go back to.
    ::Infrastructure::IState* current = _stateMachine->CurrentState();
    // A null state fails both casts and leaves below, so typeid gets a real object and yields its
    // concrete type.
    const bool onFoot = dynamic_cast<Characters::FPSState*>(current);
    const bool driving = dynamic_cast<Characters::DrivingState*>(current);
    if (!onFoot && !driving)
        return;
    _returnStateType = typeid(*current);
    _stateMachine->SetState<Characters::NPCInteractionState>();
    if (_hudWidget)
        _hudWidget->SetVisible(false);
    ShowMenu();
}

void QuestUIController::ShowMenu() {
    _menuView->Show(
        _database, _questManager.Get(), [this](const std::string& id) { SelectQuest(id); }, [this] { CloseMenu(); });
}

void QuestUIController::CloseMenu() {
    if (_menuView)
        _menuView->Hide();
    if (_hudWidget)
        _hudWidget->SetVisible(true);
    if (!_stateMachine)
        return;
    // OpenMenu stores only the driving or the on-foot type. An empty value compares unequal, so it
    // also ends on foot.
    if (_returnStateType == std::type_index(typeid(Characters::DrivingState)))
        _stateMachine->SetState<Characters::DrivingState>();
    else
        _stateMachine->SetState<Characters::FPSState>();
}

void QuestUIController::SelectQuest(const std::string& questId) {
    if (IsBlank(questId) || !_questManager)
        return;
    _questManager->StartQuest(questId, 0);
    if (_menuView)
        ShowMenu();
}

}  // namespace Tavrin::UI::Quests
