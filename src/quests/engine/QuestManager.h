#pragma once

#include "quests/engine/QuestConfigs.h"
#include "quests/engine/QuestNavigationMarker.h"

#include <set>

namespace Tavrin::Quests {

/// Runs the quests of one database. After every quest event and every step advance it works out from the event
/// history and the world which step the player should be on, and moves there. Progress is kept across restarts.
class QuestManager : public engine::Component {
public:
    static constexpr std::string_view SaveKeyQuestId = "quest.active.id";
    static constexpr std::string_view SaveKeyStepIndex = "quest.active.step";
    static constexpr std::string_view SaveKeyCompleted = "quest.completed.ids.v1";

    std::shared_ptr<Configs::QuestDatabase> _database;
    std::string _autoStartQuestId;  ///< blank for none
    bool _loadSavedProgress = true;
    bool _autoStartNextQuest = true;
    bool _debugLogs = true;
    engine::Ref<QuestNavigationMarker> _sceneMarker;  ///< optional
    FIELDS(QuestManager, _database, _autoStartQuestId, _loadSavedProgress, _autoStartNextQuest, _debugLogs,
           _sceneMarker)

    /// Raised whenever the active quest or step may have changed.
    engine::Event<> Changed;

    const Configs::QuestDatabase* Database() const { return _database.get(); }
    bool HasActiveQuest() const { return _activeQuest != nullptr; }
    const std::string* ActiveQuestId() const { return _activeQuest ? &_activeQuest->Id : nullptr; }
    std::optional<std::string> ActiveQuestTitle() const;
    std::optional<std::string> ActiveQuestDesc() const;
    int ActiveStepIndex() const { return _stepIndex; }
    int ActiveStepCount() const { return static_cast<int>(_steps.size()); }
    std::string ActiveStepName() const;
    const std::set<std::string>& CompletedQuestIds() const { return _completedQuestIds; }
    QuestNavigationMarker* Marker() const { return _marker.Get(); }

    bool StartQuest(std::string questId, int stepIndex);
    void StopQuest();
    void ActivateFirstUnfinishedQuest();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    void CompleteQuest();
    void AdvanceStep();
    void RefreshMarkerForCurrentStep();
    void ReconcileActiveQuestWithProgress(bool allowRestart);
    int ComputeDesiredStepIndex(const Steps::StepList& steps);
    void Save() const;
    void ClearSave() const;
    bool TryLoad(std::string& questId, int& stepIndex) const;
    void LoadExtendedProgress();
    void SaveExtendedProgress() const;
    void OnQuestEvent(const QuestEvent& evt);
    void ForgetUnopenedPurchases();
    void RestartFailedRace();
    Steps::IQuestStep* CurrentStep() const;
    void StartCurrentStep();

    engine::Ref<QuestNavigationMarker> _marker;
    std::unique_ptr<QuestRuntimeContext> _context;
    std::shared_ptr<Configs::QuestConfigBase> _activeQuest;
    Steps::StepList _steps;
    int _stepIndex = 0;
    std::set<std::string> _completedQuestIds;
    /// Counts the runs started and stopped, so that a caller can tell that its run has ended under it.
    int _run = 0;
};

}  // namespace Tavrin::Quests
