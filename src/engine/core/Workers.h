#pragma once

#include "engine/core/Task.h"

namespace engine {

/// The thread pool. Work gets a snapshot, and touches no live object, Ref or Event.
namespace Workers {

/// Runs `work` with nobody waiting for it. The engine joins the workers before it quits.
void RunDetached(std::function<void()> work);
/// Runs `work` and ends on the main thread, in a later frame: at a fixed frame time, always the next one.
Task<> Run(std::function<void()> work, CancelToken token = {});
/// Waits for all work that has been started.
void Join();

}  // namespace Workers

/// `auto dents = co_await RunOnWorker([snapshot] { return Dent(snapshot); }, token);`
template <class Work, class Result = std::invoke_result_t<Work&>>
Task<Result> RunOnWorker(Work work, CancelToken token = {}) {
    if constexpr (std::is_void_v<Result>) {
        co_await Workers::Run(std::move(work), token);
    } else {
        auto result = std::make_shared<std::optional<Result>>();
        co_await Workers::Run([result, work = std::move(work)]() mutable { result->emplace(work()); }, token);
        co_return std::move(**result);
    }
}

}  // namespace engine
