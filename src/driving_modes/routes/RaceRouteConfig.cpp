/*
 * Looks up which segments may follow another in the authored graph, and prints a finished
 * validation report to the log.
 */
#include "driving_modes/routes/RaceRouteConfig.h"

using namespace engine;

namespace Tavrin::Races::Routes {

const std::vector<std::string>& RaceRouteConfig::GetNeighbors(std::string_view segmentId) const {
    // Static because the method returns a reference, which must outlive the call. The other result
    // points into _segments, so it holds only while that list is unchanged.
    static const std::vector<std::string> none;
    const auto entry = std::ranges::find(_segments, segmentId, &SegmentGraphNode::_id);
    return IsBlank(segmentId) || entry == _segments.end() ? none : entry->Neighbors();
}

void RaceRouteConfig::ValidationReport::LogToConsole() const {
    int errors = 0;
    int warnings = 0;
    int infos = 0;
    for (const ValidationIssue& issue : Issues) {
        const std::string text = "[RaceRouteConfig:" + ConfigName + "] " + issue.Message;
        if (issue.Severity == ValidationSeverity::Error) {
            Log::Error(text);
            ++errors;
        } else if (issue.Severity == ValidationSeverity::Warning) {
            Log::Warning(text);
            ++warnings;
        } else {
            // Whatever is neither an error nor a warning counts as info.
            Log::Info(text);
            ++infos;
        }
    }
    Log::Info(Format("[{0}:{1}] Validate done. Errors={2}, Warnings={3}, Info={4}", "RaceRouteConfig", ConfigName,
                     errors, warnings, infos));
}

}  // namespace Tavrin::Races::Routes
