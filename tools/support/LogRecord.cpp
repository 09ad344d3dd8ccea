/*
 * Swaps in a log sink that stores every line, and errors in a second list as well, then puts the
 * previous sink back at the end.
 */
#include "support/LogRecord.h"

#include "engine/core/Text.h"

#include <algorithm>

using namespace engine;

LogRecord::LogRecord()
    : _previous(Log::SetSink([this](Log::Level level, std::string_view text) {
          _lines.emplace_back(text);
          if (level == Log::Level::Error)
              _errors.emplace_back(text);
      })) {}

// Nested records must end in reverse order, or a sink returns whose record is gone.
LogRecord::~LogRecord() {
    Log::SetSink(std::move(_previous));
}

int LogRecord::Count(std::string_view text) const {
    return static_cast<int>(
        std::ranges::count_if(_lines, [&](const std::string& line) { return Contains(line, text); }));
}

bool LogRecord::TakeError(std::string_view text) {
    return std::erase_if(_errors, [&](const std::string& error) { return Contains(error, text); }) > 0;
}
