#pragma once

#include <exception>
#include <functional>
#include <string_view>

/// The engine's log. Any thread may write to it.
namespace engine::Log {

enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level level, std::string_view text)>;

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
/// An error with the exception's type and text. By default, the one being handled.
void Exception(std::exception_ptr exception = std::current_exception());

/// Sends the log somewhere else than the standard error stream, and answers the sink that it replaces.
Sink SetSink(Sink sink);

/// Runs a callback; an exception is logged and goes no further.
template <class Callback>
void Guarded(Callback&& callback) {
    try {
        callback();
    } catch (...) {
        Exception();
    }
}

}  // namespace engine::Log
