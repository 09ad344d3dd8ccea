/*
 * Turns game events into a name, parameters and a log line, and hands them to the analytics
 * provider. Until the provider is ready, reports collect in a queue behind a mutex.
 * InitializeAsync, started by OnCreate, raises the ready flag, drains that queue and then tells
 * the listeners. The logging methods are static and touch no instance, so they may be called
 * before one exists.
 */
#include "foundation/analytics/FirebaseManager.h"

#include "engine/core/Application.h"
#include "foundation/utils/PersistentSingleton.h"

#include <mutex>

using namespace engine;

namespace Tavrin::Analytics {

namespace {

constexpr float VisitTimeout = 30 * 60;  ///< seconds

/// An event, with the line that is logged once it has been sent.
struct Report {
    // The strings are owned, because a report can wait in the queue long after the caller's
    // string_view has gone.
    std::string name;
    FirebaseManager::Parameters parameters;
    std::string logLine;
};

std::vector<Report> _pendingEvents;
std::mutex _lock;

// Only the parameter is shortened: an id of 120 characters is sent as its first 100, while the log
// line still shows all 120.
std::string Cut(std::string_view text) {
    return FirstCharacters(text, FirebaseManager::MaxStringLength);
}

void Send(const Report& report) {
    engine::Analytics::Provider().LogEvent(report.name, report.parameters);
    Log::Info(report.logLine);
}

// Each report is tried on its own, so one that throws does not hold back those queued behind it.
// The prefix tells a direct send from a delayed one.
void TrySend(const Report& report, std::string_view failurePrefix) {
    try {
        Send(report);
    } catch (const std::exception& failure) {
        Log::Error(std::string(failurePrefix) + failure.what());
    }
}

void EnqueueOrExecute(Report report) {
    if (FirebaseManager::IsInitialized()) {
        TrySend(report, "[Firebase] Event error: ");
        return;
    }
    const std::scoped_lock lock(_lock);
    _pendingEvents.push_back(std::move(report));
}

// The lock is held while sending, and the mutex is not recursive. The ready flag must therefore be
// up already: an event logged from within a send then goes straight out instead of locking again.
void SendPendingEvents() {
    const std::scoped_lock lock(_lock);
    for (const Report& report : std::exchange(_pendingEvents, {}))
        TrySend(report, "[Firebase] Pending event error: ");
}

}  // namespace

void FirebaseManager::OnCreate() {
    if (Utils::BecomePersistentSingleton(_instance, *this)) {
        // A new instance checks the provider afresh; until then events wait.
        _isInitialized = false;
        InitializeAsync();
    }
}

// OnCreate does not await this task, so failures are caught and logged here.
Task<> FirebaseManager::InitializeAsync() {
    try {
        const AnalyticsStatus status = co_await engine::Analytics::Provider().CheckDependencies();
        if (status != AnalyticsStatus::Available) {
            Log::Error(Format("[Firebase] Could not resolve dependencies: {0}", status));
            // The flag stays down, so events keep going to the queue.
            co_return;
        }
        Log::Info("[Firebase] Initialized successfully");
        engine::Analytics::Provider().SetCollectionEnabled(true);
        engine::Analytics::Provider().SetVisitTimeout(VisitTimeout);

        // Raised before the drain, since the queue is drained only at this point and a report
        // added afterwards would stay in it.
        _isInitialized = true;
        SendPendingEvents();
        OnInitialized();
        Send({"app_initialized", {{"version", Application::Version()}}, "[Firebase] Analytics ready, test event sent"});
    } catch (const std::exception& failure) {
        Log::Error(Format("[Firebase] Initialization failed: {0}", failure.what()));
    }
}

void FirebaseManager::LogQuestStarted(std::string_view questId) {
    EnqueueOrExecute({"quest_start", {{"quest_id", Cut(questId)}}, Format("[Firebase] quest_start: {0}", questId)});
}

void FirebaseManager::LogQuestStepCompleted(std::string_view questId, int stepIndex, int totalSteps) {
    // The index counts from zero and the report from one: index 0 of 5 is sent as step 1 and
    // logged as 1/5.
    const int step = stepIndex + 1;
    EnqueueOrExecute({"quest_step",
                      {{"quest_id", Cut(questId)}, {"step", step}, {"total", totalSteps}},
                      Format("[Firebase] quest_step: {0} {1}/{2}", questId, step, totalSteps)});
}

void FirebaseManager::LogQuestCompleted(std::string_view questId) {
    EnqueueOrExecute(
        {"quest_complete", {{"quest_id", Cut(questId)}}, Format("[Firebase] quest_complete: {0}", questId)});
}

void FirebaseManager::LogRaceStarted(std::string_view raceId) {
    EnqueueOrExecute({"race_start", {{"race_id", Cut(raceId)}}, Format("[Firebase] race_start: {0}", raceId)});
}

void FirebaseManager::LogRaceFinished(std::string_view raceId, bool won, int position) {
    EnqueueOrExecute({"race_finish",
                      {{"race_id", Cut(raceId)}, {"won", won ? 1 : 0}, {"position", position}},
                      Format("[Firebase] race_finish: {0} won={1} pos={2}", raceId, won, position)});
}

void FirebaseManager::LogTaxiModeEntered() {
    LogEvent("taxi_enter");
}

void FirebaseManager::LogTaxiTripCompleted(int reward) {
    EnqueueOrExecute({"taxi_complete", {{"reward", reward}}, Format("[Firebase] taxi_complete: {0}", reward)});
}

void FirebaseManager::LogTaxiModeExited() {
    LogEvent("taxi_exit");
}

void FirebaseManager::LogDetailPurchased(std::string_view detailId, int price) {
    EnqueueOrExecute({"purchase",
                      {{"item_id", Cut(detailId)}, {"price", price}},
                      Format("[Firebase] purchase: {0} price={1}", detailId, price)});
}

// Unlike the ids above, string parameters are not cut here, and the log line shows the name alone.
void FirebaseManager::LogEvent(std::string_view eventName, Parameters parameters) {
    EnqueueOrExecute({std::string(eventName), std::move(parameters), Format("[Firebase] {0}", eventName)});
}

}  // namespace Tavrin::Analytics
