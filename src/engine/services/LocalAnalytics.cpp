/*
 * Turns each event into one line and rewrites the whole log with it, while collection is on.
 * LogEvent first marks a new visit if the last event is longer ago than the timeout, and trims the
 * text before writing it.
 */
#include "engine/services/LocalAnalytics.h"

#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/storage/DataFolder.h"

namespace engine {

namespace {

std::string Describe(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    std::string line(name);
    for (const AnalyticsParameter& parameter : parameters)
        line +=
            std::visit([&](const auto& value) { return Format(" {0}={1}", parameter.name, value); }, parameter.value);
    // DropOldestLines cuts at line feeds, so a value must not bring its own.
    return Replace(line, "\n", " ") + '\n';
}

/// `lines` ends with a line feed.
void DropOldestLines(std::string& lines, std::size_t maxSize) {
    // The -1 keeps a line that just fits: with 12 bytes and a limit of 10 the search starts at
    // index 1, and a line feed there leaves exactly 10.
    if (lines.size() > maxSize)
        lines.erase(0, lines.find('\n', lines.size() - maxSize - 1) + 1);
}

}  // namespace

Task<AnalyticsStatus> LocalAnalytics::CheckDependencies() {
    co_await NextFrame();
    co_return AnalyticsStatus::Available;
}

void LocalAnalytics::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    if (!_collecting)
        return;
    std::string lines = DataFolder::Read(FileName).value_or("");
    if (!_lastEventTime || Time::Real() - *_lastEventTime > _visitTimeout)
        lines += "-- new visit\n";
    _lastEventTime = Time::Real();

    lines += Describe(name, parameters);
    DropOldestLines(lines, MaxFileSize);
    DataFolder::Write(FileName, lines);
}

}  // namespace engine
