/*
 * Sends each message to one sink shared by the whole process, at first the standard error stream.
 * The level functions and Exception all end in Write, which holds the channel's lock while the
 * sink runs. SetSink takes the same lock, so another thread cannot swap the sink in the middle of
 * a message.
 */
#include "engine/core/Log.h"

#include "engine/core/Names.h"

#include <fmt/core.h>

#include <cstdio>
#include <mutex>

namespace engine::Log {
namespace {

void ToStandardError(Level level, std::string_view text) {
    const char* label = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fputs(fmt::format("{}{}\n", label, text).c_str(), stderr);
}

struct Channel {
    // Recursive, because a sink that logs something itself enters Write again on the same thread.
    std::recursive_mutex mutex;
    Sink sink = ToStandardError;
};

/// Never destroyed: the destructor of a static may still log.
Channel& TheChannel() {
    static Channel& channel = *new Channel;
    return channel;
}

void Write(Level level, std::string_view text) {
    const std::scoped_lock lock(TheChannel().mutex);
    TheChannel().sink(level, text);
}

}  // namespace

void Info(std::string_view text) {
    Write(Level::Info, text);
}
void Warning(std::string_view text) {
    Write(Level::Warning, text);
}
void Error(std::string_view text) {
    Write(Level::Error, text);
}

void Exception(std::exception_ptr exception) {
    try {
        // Rethrowing a null pointer is undefined, so null logs nothing.
        if (exception)
            std::rethrow_exception(exception);
    } catch (const std::exception& known) {
        Error(fmt::format("{}: {}", TypeName(typeid(known)), known.what()));
    } catch (...) {
        Error("An exception of an unknown type");
    }
}

Sink SetSink(Sink sink) {
    const std::scoped_lock lock(TheChannel().mutex);
    return std::exchange(TheChannel().sink, std::move(sink));
}

}  // namespace engine::Log
