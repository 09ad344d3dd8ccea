#pragma once

#include "engine/core/Log.h"

#include <string>
#include <vector>

/// Keeps what is logged while it lives.
class LogRecord {
public:
    LogRecord();
    ~LogRecord();

    /// The lines, of any level, that contain the text.
    int Count(std::string_view text) const;
    bool Has(std::string_view text) const { return Count(text) > 0; }
    /// Takes the errors that contain the text out of Errors; false when there was none.
    [[nodiscard]] bool TakeError(std::string_view text);
    const std::vector<std::string>& Errors() const { return _errors; }

private:
    engine::Log::Sink _previous;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
};
