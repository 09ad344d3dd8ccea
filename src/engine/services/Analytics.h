#pragma once

#include "engine/core/Task.h"

#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace engine {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int> value;
};

enum class AnalyticsStatus { Available, Disabled, Missing, NeedsUpdate };

/// Where reports about the play go.
class Analytics : public Tracked {
public:
    /// A LocalAnalytics, unless another provider has been set.
    static Analytics& Provider();
    static void SetProvider(std::shared_ptr<Analytics> provider);

    virtual Task<AnalyticsStatus> CheckDependencies() = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    /// The idle time after which a new visit starts.
    virtual void SetVisitTimeout(float seconds) = 0;
    virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace engine
