/*
 * Compares two lists of detail IDs, one from the car's configuration and one from the slots of its
 * view, and logs the result. The lookup runs one way only, so each public check passes the same
 * two lists in the opposite order.
 */
#include "workshop/assembly/CarConfigurationChecker.h"

#include "workshop/assembly/InstalledDetail.h"
#include "workshop/car/CarView.h"

#include <algorithm>

using namespace engine;

namespace Tavrin::Car {
namespace {

void LookUpEach(const std::vector<std::string>& ids, const std::vector<std::string>& others,
                const std::string& othersName) {
    // Equal counts don't prove a match: {a, b} against {a, c} passes here, and b is reported by
    // the loop. A repeated ID can be found each time and still make the counts differ.
    if (ids.size() != others.size())
        Log::Warning("CarConfigurationChecker: the numbers of configured details and of slots differ");
    for (const std::string& id : ids) {
        if (std::ranges::find(others, id) != others.end())
            Log::Info(id + " found");
        else
            Log::Warning(id + " is missing from the " + othersName);
    }
}

}  // namespace

void CarConfigurationChecker::ConfigViewCheck() const {
    LookUpEach(ConfiguredIds(), SlotIds(), "car view");
}

void CarConfigurationChecker::ViewConfigCheck() const {
    LookUpEach(SlotIds(), ConfiguredIds(), "car configuration");
}

std::vector<std::string> CarConfigurationChecker::ConfiguredIds() const {
    std::vector<std::string> ids;
    for (const auto& detail : CarConfig->DetailConfigs)
        ids.push_back(detail.ID);
    return ids;
}

std::vector<std::string> CarConfigurationChecker::SlotIds() const {
    std::vector<std::string> ids;
    for (const InstalledDetail* slot : CarView->Slots())
        ids.push_back(slot->ID);
    return ids;
}

}  // namespace Tavrin::Car
