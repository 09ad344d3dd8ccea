#pragma once

#include "engine/scene/Object.h"
#include "engine/services/Analytics.h"

namespace Tavrin::Analytics {

/// Reports game events to analytics. Those that come before the provider is ready wait, and are then sent in order.
/// No failure ever reaches a caller.
class FirebaseManager : public engine::Component {
public:
    using Parameters = std::vector<engine::AnalyticsParameter>;

    static constexpr std::size_t MaxStringLength = 100;  ///< characters of an id

    static FirebaseManager* Instance() { return _instance; }
    static bool IsInitialized() { return _isInitialized; }
    static inline engine::Event<> OnInitialized;

    static void LogQuestStarted(std::string_view questId);
    static void LogQuestStepCompleted(std::string_view questId, int stepIndex, int totalSteps);
    static void LogQuestCompleted(std::string_view questId);
    static void LogRaceStarted(std::string_view raceId);
    static void LogRaceFinished(std::string_view raceId, bool won, int position);
    static void LogTaxiModeEntered();
    static void LogTaxiTripCompleted(int reward);
    static void LogTaxiModeExited();
    static void LogDetailPurchased(std::string_view detailId, int price);
    /// The parameters are sent as given.
    static void LogEvent(std::string_view eventName, Parameters parameters = {});

private:
    void OnCreate() override;
    engine::Task<> InitializeAsync();

    static inline engine::Ref<FirebaseManager> _instance;
    static inline bool _isInitialized = false;
};

}  // namespace Tavrin::Analytics
