#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Label.h"
#include "foundation/states/StateMachine.h"
#include "quests/engine/QuestManager.h"

#include <typeindex>

namespace Tavrin::UI::Quests {

/// The active quest on the gameplay screen: its texts, a step counter and up to ten step pips. Touching it opens the
/// quest menu.
class QuestHudWidgetView : public engine::Component {
public:
    static constexpr int PipCount = 10;

    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Label> _title;
    engine::Ref<engine::ui::Label> _description;
    engine::Ref<engine::ui::Label> _stepTxt;
    engine::Ref<engine::Object> _stepTemplate;  ///< the first pip; its first child marks a step not yet done
    FIELDS(QuestHudWidgetView, _button, _title, _description, _stepTxt, _stepTemplate)

    engine::Event<> Clicked;

    void Init(::Tavrin::Quests::QuestManager* questManager);
    void Refresh();
    void SetVisible(bool isVisible) { Owner().SetActive(isVisible); }
    const std::vector<engine::Ref<engine::Object>>& Pips() const { return _steps; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void MakePips();

    engine::Ref<::Tavrin::Quests::QuestManager> _questManager;
    std::vector<engine::Ref<engine::Object>> _steps;
};

/// One quest in the menu.
class QuestMenuItemView : public engine::Component {
public:
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Label> _title;
    engine::Ref<engine::ui::Label> _description;
    engine::Ref<engine::ui::Label> _step;
    engine::Ref<engine::Object> _activeMarker;
    FIELDS(QuestMenuItemView, _button, _title, _description, _step, _activeMarker)

    void Setup(std::string questId, const std::string& title, const std::string& description,
               const std::string& stepText, bool isActive, std::function<void(const std::string&)> onSelect);
    const std::string& QuestId() const { return _questId; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Select();

    std::string _questId;
    std::function<void(const std::string&)> _onSelect;
};

/// Every quest of the database, the active one with its step; picking one starts it.
class QuestMenuView : public engine::Component {
public:
    engine::Ref<engine::Object> _root;  ///< what is shown and hidden; its own object when not set
    engine::Ref<engine::ui::Button> _closeButton;
    engine::Ref<engine::Object> _content;
    engine::Ref<QuestMenuItemView> _itemTemplate;
    engine::Ref<engine::ui::Label> _header;
    FIELDS(QuestMenuView, _root, _closeButton, _content, _itemTemplate, _header)

    void Show(const ::Tavrin::Quests::Configs::QuestDatabase* database, ::Tavrin::Quests::QuestManager* questManager,
              std::function<void(const std::string&)> onSelectQuest, std::function<void()> onClose);
    void Hide();
    bool IsShown() const { return Root().ActiveSelf(); }
    const std::vector<engine::Ref<QuestMenuItemView>>& Items() const { return _items; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    engine::Object& Root() const { return _root ? *_root : Owner(); }
    void Rebuild(const ::Tavrin::Quests::Configs::QuestDatabase* database,
                 const ::Tavrin::Quests::QuestManager* questManager,
                 const std::function<void(const std::string&)>& onSelectQuest);
    void Close();
    void DestroyItems();

    std::vector<engine::Ref<QuestMenuItemView>> _items;
    std::function<void()> _onClose;
};

/// Wires the badge and the menu to the quests and to the player's modes.
class QuestUIController : public engine::Component {
public:
    engine::Ref<QuestHudWidgetView> _hudWidget;
    engine::Ref<QuestMenuView> _menuView;
    engine::Ref<::Tavrin::Quests::QuestManager> _questManager;  ///< optional
    FIELDS(QuestUIController, _hudWidget, _menuView, _questManager)

    void Init(::Infrastructure::StateMachine& stateMachine, ::Tavrin::Quests::QuestManager* questManager);
    void OpenMenu();
    void CloseMenu();
    void SelectQuest(const std::string& questId);

private:
    void OnDestroy() override;
    void ShowMenu();

    ::Infrastructure::StateMachine* _stateMachine = nullptr;
    const ::Tavrin::Quests::Configs::QuestDatabase* _database = nullptr;
    std::optional<std::type_index> _returnStateType;
};

}  // namespace Tavrin::UI::Quests
