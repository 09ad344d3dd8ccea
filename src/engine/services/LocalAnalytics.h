#pragma once

#include "engine/services/Analytics.h"

#include <optional>

namespace engine {

/// Analytics that stays on the device: one line for each event, in a file of the data folder that drops its oldest
/// lines to stay small.
class LocalAnalytics final : public Analytics {
public:
    static constexpr std::string_view FileName = "analytics.log";
    static constexpr std::size_t MaxFileSize = 64 * 1024;  ///< bytes

    Task<AnalyticsStatus> CheckDependencies() override;
    void SetCollectionEnabled(bool enabled) override { _collecting = enabled; }
    void SetVisitTimeout(float seconds) override { _visitTimeout = seconds; }
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    bool _collecting = false;
    float _visitTimeout = 1800;
    std::optional<float> _lastEventTime;
};

}  // namespace engine
