/*
 * Builds the waits that coroutines can await, and runs routines from their start to their end. A
 * Routine stays suspended until Start binds it to an owner and resumes it; after that a
 * RoutineHandle can watch or stop it.
 */
#include "engine/core/Task.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

Wait Delay(Wait::Clock clock, double deadline, CancelToken token) {
    // The next frame at the earliest, so a delay of zero still waits.
    return {.clock = clock, .deadline = deadline, .earliestFrame = Time::FrameCount() + 1, .token = std::move(token)};
}

Routine CallWhen(Wait wait, std::function<void()> callback) {
    // The callback is a parameter by value, so it lives in the coroutine's frame during the wait.
    co_await wait;
    callback();
}

}  // namespace

Wait NextFrame(CancelToken token) {
    return Delay(Wait::Clock::None, 0, std::move(token));
}

Wait Seconds(float seconds, CancelToken token) {
    return Delay(Wait::Clock::Game, Time::State().now + seconds, std::move(token));
}

Wait UnscaledSeconds(float seconds, CancelToken token) {
    return Delay(Wait::Clock::Unscaled, Time::State().unscaled + seconds, std::move(token));
}

Wait NextPhysicsStep(CancelToken token) {
    return {.at = ResumeAt::PhysicsStep, .token = std::move(token)};
}
Wait EndOfFrame(CancelToken token) {
    return {.at = ResumeAt::EndOfFrame, .token = std::move(token)};
}

Wait Until(std::function<bool()> condition, CancelToken token) {
    return {.condition = std::move(condition), .token = std::move(token)};
}

bool RoutineHandle::IsRunning() const {
    return _coroutine && !_coroutine->IsDone() && !_coroutine->IsAbandoned();
}

void RoutineHandle::Stop() const {
    if (_coroutine)
        _coroutine->Stop();
}

Routine Routine::promise_type::get_return_object() {
    // No owner yet; Start binds one.
    state->Attach(std::coroutine_handle<promise_type>::from_promise(*this), {});
    return Routine(state);
}

void Routine::promise_type::unhandled_exception() {
    try {
        // Cancelling is an ordinary end and stays silent; any other exception is logged here and
        // goes no further.
        throw;
    } catch (const Cancelled&) {
    } catch (...) {
        Log::Exception();
    }
}

Routine::~Routine() {
    // Resuming a stopped coroutine frees it.
    if (_coroutine) {
        _coroutine->Stop();
        _coroutine->Resume();
    }
}

RoutineHandle Routine::Start(Lifetime owner) && {
    const std::shared_ptr<Coroutine> coroutine = std::move(_coroutine);
    // Must come before Resume, which already runs the body up to its first wait.
    coroutine->BindTo(owner);
    coroutine->Resume();
    return RoutineHandle(coroutine);
}

RoutineHandle CallAfterUnscaled(const Tracked& owner, float seconds, std::function<void()> callback) {
    // The deadline is fixed here, before the routine starts, so the delay counts from this call.
    return CallWhen(UnscaledSeconds(seconds), std::move(callback)).Start(owner.Life());
}

}  // namespace engine
