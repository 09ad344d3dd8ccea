/*
 * Runs one quest at a time as a list of steps and keeps the player's place in it. OnFrame ticks
 * the current step and advances when it completes, while quest events can lead to a recomputation
 * of the step from what is already satisfied. StartQuest and StopQuest replace the run, and the
 * _run counter lets a caller notice that this happened beneath it. ActivateFirstUnfinishedQuest
 * then gives the first unfinished quest in the database's order its turn. The current quest, its
 * step and the completed ids are stored in Preferences, the event history by QuestEventBus.
 */
#include "quests/engine/QuestManager.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/storage/Preferences.h"
#include "foundation/analytics/FirebaseManager.h"
#include "foundation/quest_events/QuestDebug.h"
#include "foundation/quest_events/QuestEventBus.h"
#include "foundation/quest_events/QuestIdUtil.h"

using namespace engine;

namespace Tavrin::Quests {

using namespace Steps;
using Analytics::FirebaseManager;

namespace {

constexpr int RaceStartStep = 1;  ///< the way to the race's start

// A step that does not implement IQuestStepSatisfiable counts as unsatisfied, so progress stops at
// it unless it may be skipped.
bool Satisfied(IQuestStep& step, QuestRuntimeContext* context) {
    auto* satisfiable = dynamic_cast<IQuestStepSatisfiable*>(&step);
    return satisfiable && satisfiable->IsSatisfied(context);
}

}  // namespace

std::optional<std::string> QuestManager::ActiveQuestTitle() const {
    return _activeQuest ? std::optional(_activeQuest->LocalizedTitle()) : std::nullopt;
}

std::optional<std::string> QuestManager::ActiveQuestDesc() const {
    return _activeQuest ? std::optional(_activeQuest->LocalizedDescription()) : std::nullopt;
}

std::string QuestManager::ActiveStepName() const {
    const IQuestStep* step = CurrentStep();
    return step ? step->DebugName() : std::string();
}

IQuestStep* QuestManager::CurrentStep() const {
    return _stepIndex >= 0 && _stepIndex < ActiveStepCount() ? _steps[_stepIndex].get() : nullptr;
}

void QuestManager::OnCreate() {
    QuestDebug::Enabled = _debugLogs;
    QuestEventBus::LoadHistory();
    _marker = _sceneMarker;
    if (!_marker)
        _marker = &Owner().AddChild("QuestMarker").Add<QuestNavigationMarker>();
    _context = std::make_unique<QuestRuntimeContext>(_marker.Get());
}

void QuestManager::OnEnable() {
    QuestEventBus::Published.Add(this, &QuestManager::OnQuestEvent);
}

void QuestManager::OnDisable() {
    QuestEventBus::Published.Remove(this, &QuestManager::OnQuestEvent);
}

void QuestManager::OnDestroy() {
    QuestEventBus::Published.Remove(this, &QuestManager::OnQuestEvent);
    StopQuest();
}

void QuestManager::OnStart() {
    QuestDebug::Enabled = _debugLogs;
    Log::Info(Format("[QuestManager] Start: _loadSavedProgress={0}", _loadSavedProgress));
    if (_loadSavedProgress) {
        LoadExtendedProgress();
        // Comes after the completed ids are loaded, since purchases of completed quests are left
        // alone.
        ForgetUnopenedPurchases();
    } else {
        Log::Warning("[QuestManager] _loadSavedProgress is FALSE - clearing all quest progress!");
        _completedQuestIds.clear();
        Preferences::Delete(SaveKeyCompleted);
        ClearSave();
        QuestEventBus::ClearHistory();
    }

    std::string savedId;
    int savedStep = 0;
    // The conditions short-circuit: a blank saved id, or one whose quest has left the database,
    // falls through to the automatic start below.
    if (_loadSavedProgress && TryLoad(savedId, savedStep) && StartQuest(savedId, savedStep)) {
        ReconcileActiveQuestWithProgress(true);
        ActivateFirstUnfinishedQuest();
        return;
    }
    if (!IsBlank(_autoStartQuestId))
        StartQuest(_autoStartQuestId, 0);
    ReconcileActiveQuestWithProgress(true);
    ActivateFirstUnfinishedQuest();
}

void QuestManager::OnFrame() {
    if (!_activeQuest || _stepIndex < 0 || _stepIndex >= ActiveStepCount())
        return;
    // Held here, so that a step that ends the run from inside its own call outlives the call.
    const std::shared_ptr<IQuestStep> step = _steps[_stepIndex];
    if (!step) {
        AdvanceStep();
        return;
    }
    const int run = _run;
    step->Tick(_context.get(), Time::Delta());
    // Tick can end or restart the quest; a changed _run means this step belongs to an old run and
    // must not advance the new one.
    if (run != _run || !step->IsCompleted())
        return;
    QuestDebug::Log(Format("Step completed {0}/{1}: {2}", _stepIndex + 1, ActiveStepCount(), step->DebugName()));
    FirebaseManager::LogQuestStepCompleted(_activeQuest->Id, _stepIndex, ActiveStepCount());
    AdvanceStep();
}

// The id is taken by value because callers pass _activeQuest->Id, and StopQuest drops that quest
// before the id is used.
bool QuestManager::StartQuest(std::string questId, int stepIndex) {
    StopQuest();
    if (!_database) {
        Log::Error("QuestManager: database is not assigned");
        return false;
    }
    const auto found = std::ranges::find_if(
        _database->_quests, [&](const auto& quest) { return !IsBlank(questId) && quest && quest->Id == questId; });
    if (found == _database->_quests.end()) {
        Log::Error("QuestManager: quest not found by id '" + questId + "'");
        return false;
    }
    _activeQuest = *found;
    _steps = _activeQuest->BuildSteps();
    // With 6 steps an index of 9 becomes 5 and -1 becomes 0. With no steps max(-1, 0) gives 0, as
    // clamp needs an upper bound that is not below the lower one.
    _stepIndex = std::clamp(stepIndex, 0, std::max(ActiveStepCount() - 1, 0));
    ++_run;
    // A quest without steps is complete at once. CompleteQuest may already have started the next
    // quest, so nothing after it may touch the state.
    if (_steps.empty()) {
        CompleteQuest();
        return true;
    }
    if (_debugLogs)
        Log::Info(Format("[Quests] Started quest '{0}' step {1}/{2}", questId, _stepIndex, ActiveStepCount()));
    QuestDebug::Log(Format("StartQuest: id='{0}' title='{1}' steps={2} startStep={3}", questId, _activeQuest->Title,
                           ActiveStepCount(), _stepIndex + 1));
    FirebaseManager::LogQuestStarted(questId);
    StartCurrentStep();
    Save();
    Changed();
    return true;
}

void QuestManager::StartCurrentStep() {
    if (IQuestStep* step = CurrentStep()) {
        QuestDebug::Log(Format("Step start {0}/{1}: {2}", _stepIndex + 1, ActiveStepCount(), step->DebugName()));
        step->Start(_context.get());
    }
}

// Ends the run without judging it: the saved quest id and step stay in Preferences, so a quest
// interrupted by OnDestroy can be resumed.
void QuestManager::StopQuest() {
    if (IQuestStep* step = CurrentStep())
        step->Stop(_context.get());
    if (_marker)
        _marker->Clear();
    _activeQuest = nullptr;
    _steps.clear();
    _stepIndex = 0;
    ++_run;
    Changed();
}

// Finds the first step still to be done. The backward pass marks the steps that have a satisfied
// milestone after them; the forward pass goes past satisfied steps and skippable ones so marked.
// Take step 0 satisfied, step 1 unsatisfied but skippable, step 2 a satisfied milestone and step 3
// open: step 1 is skipped and 3 is returned. A result equal to the count means that nothing is
// left.
int QuestManager::ComputeDesiredStepIndex(const StepList& steps) {
    const int count = static_cast<int>(steps.size());
    std::vector<bool> laterMilestoneSatisfied(steps.size(), false);
    bool any = false;
    for (int index = count - 1; index >= 0; --index) {
        // Written before the step itself is tested, so a milestone does not count as later than
        // itself.
        laterMilestoneSatisfied[index] = any;
        IQuestStep* step = steps[index].get();
        if (step && dynamic_cast<IQuestStepMilestone*>(step) && Satisfied(*step, _context.get()))
            any = true;
    }
    for (int index = 0; index < count; ++index) {
        IQuestStep* step = steps[index].get();
        if (step && Satisfied(*step, _context.get()))
            continue;
        const auto* skippable = dynamic_cast<IQuestStepSkippable*>(step);
        if (skippable && skippable->CanBeSkippedIfLaterMilestoneSatisfied() && laterMilestoneSatisfied[index])
            continue;
        return index;
    }
    return count;
}

// The step can move back as well as forward, as when an earlier step is no longer satisfied. With
// allowRestart the quest is started anew at that step; without it only the index moves, and the
// caller has to start the step, as AdvanceStep does.
void QuestManager::ReconcileActiveQuestWithProgress(bool allowRestart) {
    if (!_activeQuest || _steps.empty())
        return;
    const int desired = ComputeDesiredStepIndex(_steps);
    if (desired >= ActiveStepCount()) {
        CompleteQuest();
    } else if (desired != _stepIndex) {
        if (allowRestart)
            StartQuest(_activeQuest->Id, desired);
        else
            _stepIndex = desired;
    }
}

void QuestManager::CompleteQuest() {
    const std::string id = _activeQuest ? _activeQuest->Id : std::string();
    if (_activeQuest) {
        if (_debugLogs)
            Log::Info("[Quests] Completed quest '" + id + "'");
        QuestDebug::Log("Quest completed: id='" + id + "' title='" + _activeQuest->Title + "'");
    }
    FirebaseManager::LogQuestCompleted(id);
    if (!IsBlank(id))
        _completedQuestIds.insert(id);
    // Completion is written and the saved step erased before the next quest starts, because
    // StartQuest saves its own id and step under the same keys.
    SaveExtendedProgress();
    ClearSave();
    StopQuest();
    if (_autoStartNextQuest && _database) {
        ActivateFirstUnfinishedQuest();
        Changed();
    }
}

// Walks the database in order, so an unfinished quest earlier in the list displaces a later active
// one. A quest whose steps are all satisfied already, or that has none, is marked completed
// without being started.
void QuestManager::ActivateFirstUnfinishedQuest() {
    if (!_database)
        return;
    const std::vector<std::shared_ptr<Configs::QuestConfigBase>> quests = _database->_quests;
    for (const auto& quest : quests) {
        if (!quest || IsBlank(quest->Id) || _completedQuestIds.contains(quest->Id))
            continue;
        const StepList steps = quest->BuildSteps();
        const int desired = ComputeDesiredStepIndex(steps);
        if (desired < static_cast<int>(steps.size())) {
            if (_activeQuest && _activeQuest->Id == quest->Id && _stepIndex == desired)
                return;
            StartQuest(quest->Id, desired);
            break;
        }
        _completedQuestIds.insert(quest->Id);
    }
    SaveExtendedProgress();
}

void QuestManager::AdvanceStep() {
    const int run = _run;
    if (IQuestStep* step = CurrentStep())
        step->Stop(_context.get());
    ++_stepIndex;
    if (_stepIndex >= ActiveStepCount()) {
        CompleteQuest();
        return;
    }
    // May jump further or fall back: finishing step 1 moves the index to 2, but if steps 0 to 3
    // are all satisfied already it becomes 4.
    ReconcileActiveQuestWithProgress(false);
    if (run != _run || _stepIndex >= ActiveStepCount())
        return;  // the quest was completed, and the next one is already running
    if (_debugLogs)
        Log::Info(Format("[Quests] Step {0}/{1}: {2}", _stepIndex + 1, ActiveStepCount(), ActiveStepName()));
    StartCurrentStep();
    Save();
    Changed();
    ActivateFirstUnfinishedQuest();
}

// Points the marker at the first unsatisfied step from here on that has a target. If there is
// none, the second loop accepts a satisfied step's target too, and failing that the marker stays
// as it is.
void QuestManager::RefreshMarkerForCurrentStep() {
    if (_stepIndex < 0 || _stepIndex >= ActiveStepCount()) {
        if (_debugLogs)
            Log::Info("[Quests] RefreshMarker: no steps or invalid index");
        return;
    }
    const auto navTarget = [this](IQuestStep& step) {
        auto* nav = dynamic_cast<IQuestStepNavTarget*>(&step);
        return nav ? nav->GetNavTarget(_context.get()) : nullptr;
    };
    for (int index = _stepIndex; index < ActiveStepCount(); ++index) {
        IQuestStep* step = _steps[index].get();
        if (!step)
            continue;
        const bool satisfied = Satisfied(*step, _context.get());
        Object* target = navTarget(*step);
        if (_debugLogs) {
            Log::Info(
                Format("[Quests] RefreshMarker: step[{0}] '{1}' isSatisfied={2}", index, step->DebugName(), satisfied));
            if (dynamic_cast<IQuestStepNavTarget*>(step))
                Log::Info(Format("[Quests] RefreshMarker: step[{0}] '{1}' target={2}", index, step->DebugName(),
                                 target ? target->Name() : std::string("NULL")));
        }
        if (!satisfied && target) {
            _marker->SetTarget(target);
            QuestDebug::Log("RefreshMarker: set target from step '" + step->DebugName() + "'");
            return;
        }
    }
    for (int index = _stepIndex; index < ActiveStepCount(); ++index) {
        IQuestStep* step = _steps[index].get();
        if (Object* target = step ? navTarget(*step) : nullptr) {
            _marker->SetTarget(target);
            QuestDebug::Log("RefreshMarker: fallback target from step '" + step->DebugName() + "'");
            return;
        }
    }
    if (_debugLogs)
        Log::Info("[Quests] RefreshMarker: no target found for any step!");
}

void QuestManager::OnQuestEvent(const QuestEvent& evt) {
    if (IQuestStep* step = CurrentStep())
        QuestDebug::Log(Format("Event received while quest='{0}' step={1}/{2} '{3}': {4}", _activeQuest->Id,
                               _stepIndex + 1, ActiveStepCount(), step->DebugName(), evt.ToString()));
    QuestEventBus::SaveHistory();

    const auto* race = dynamic_cast<const Configs::RaceQuestConfig*>(_activeQuest.get());
    // A failure without an id is taken to mean the active race; one for another race goes on to
    // the ordinary recomputation.
    if (evt.Name == QuestEvents::RaceFailed && race &&
        (IsBlank(evt.Id) || QuestIdUtil::EqualsNormalized(evt.Id, race->RaceId()))) {
        RestartFailedRace();
        return;
    }
    // These two return without recomputing anything, which leaves the advance to OnFrame once the
    // current step reports completion.
    if (evt.Name == QuestEvents::TaxiModeEntered || evt.Name == QuestEvents::TaxiTripCompleted)
        return;
    ReconcileActiveQuestWithProgress(true);
    ActivateFirstUnfinishedQuest();
}

void QuestManager::RestartFailedRace() {
    // Keeps the quest at hand, since StartQuest below clears _activeQuest before setting it again.
    const std::shared_ptr<Configs::QuestConfigBase> quest = _activeQuest;
    const std::string raceId = static_cast<const Configs::RaceQuestConfig&>(*quest).RaceId();
    if (_debugLogs) {
        Log::Info("[Quests] Before clearing race events:");
        QuestEventBus::DebugDumpHistory();
    }
    // Must precede the computation below, or steps that look in the history would still find the
    // failed attempt.
    for (const char* name : {QuestEvents::RaceStarted, QuestEvents::RaceFinished, QuestEvents::RaceFailed})
        QuestEventBus::Remove(name, raceId);
    QuestEventBus::SaveHistory();
    if (_debugLogs) {
        Log::Info("[Quests] After clearing race events:");
        QuestEventBus::DebugDumpHistory();
    }
    QuestDebug::Log("Race failed, restarting quest '" + quest->Id + "'");
    int desired = ComputeDesiredStepIndex(quest->BuildSteps());
    QuestDebug::Log(Format("Race failed, computed desiredStep={0} for {1} steps", desired, quest->BuildSteps().size()));
    // The cap sends the player back to the way to the start: 2 becomes 1, while 0 stays 0, so a
    // player on foot first has to get into a car.
    if (desired > RaceStartStep) {
        QuestDebug::Log(Format("Race failed, overriding desiredStep from {0} to 1", desired));
        desired = RaceStartStep;
    }
    StartQuest(quest->Id, desired);
    RefreshMarkerForCurrentStep();
    if (_debugLogs)
        Log::Info(Format("[Quests] Race failed - marker refreshed, activeQuest='{0}' step={1}", quest->Id, _stepIndex));
}

/// Bought boxes are not saved, so a purchase whose box was still closed when the game ended is gone, and a buy quest
/// has the player buy it again rather than wait at a trunk that is empty.
void QuestManager::ForgetUnopenedPurchases() {
    if (!_database)
        return;
    bool forgot = false;
    for (const auto& quest : _database->_quests) {
        const auto* buy = dynamic_cast<const Configs::BuyDetailQuestConfig*>(quest.get());
        if (!buy || _completedQuestIds.contains(buy->Id) ||
            QuestEventBus::HasOccurred(QuestEvents::BoxUnpacked, buy->_detailId) ||
            !QuestEventBus::HasOccurred(QuestEvents::DetailPurchased, buy->_detailId))
            continue;
        // Both events go: with only the purchase removed, the history would still say that the box
        // was taken out of the trunk.
        QuestEventBus::Remove(QuestEvents::DetailPurchased, buy->_detailId);
        QuestEventBus::Remove(QuestEvents::BoxTakenFromTrunk, buy->_detailId);
        forgot = true;
    }
    if (forgot)
        QuestEventBus::SaveHistory();
}

void QuestManager::Save() const {
    if (!_activeQuest)
        return;
    Preferences::SetString(SaveKeyQuestId, _activeQuest->Id);
    Preferences::SetInt(SaveKeyStepIndex, _stepIndex);
}

void QuestManager::ClearSave() const {
    Preferences::Delete(SaveKeyQuestId);
    Preferences::Delete(SaveKeyStepIndex);
}

// Both outputs are written even when the result is false; a missing step reads as 0.
bool QuestManager::TryLoad(std::string& questId, int& stepIndex) const {
    questId = Preferences::GetString(SaveKeyQuestId);
    stepIndex = Preferences::GetInt(SaveKeyStepIndex, 0);
    return !IsBlank(questId);
}

void QuestManager::LoadExtendedProgress() {
    // The ids are added to the set, so duplicates collapse, and blank parts, as in "a;;b", are
    // dropped.
    for (const std::string& id : Split(Preferences::GetString(SaveKeyCompleted), ';')) {
        if (!IsBlank(id))
            _completedQuestIds.insert(id);
    }
}

void QuestManager::SaveExtendedProgress() const {
    // The ids are joined by ';' and split at it again on loading, so an id must not contain one.
    if (_completedQuestIds.empty())
        Preferences::Delete(SaveKeyCompleted);
    else
        Preferences::SetString(SaveKeyCompleted, Join({_completedQuestIds.begin(), _completedQuestIds.end()}, ";"));
}

}  // namespace Tavrin::Quests
