#pragma once

// The machinery under tasks and routines. Game code includes Task.h.

#include "engine/core/Cancellation.h"
#include "engine/core/Time.h"

#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

enum class ResumeAt { Frame, PhysicsStep, EndOfFrame };

/// Something to co_await. Task.h makes them.
struct Wait {
    enum class Clock { None, Game, Unscaled };

    ResumeAt at = ResumeAt::Frame;
    Clock clock = Clock::None;
    double deadline = 0;
    int earliestFrame = 0;
    std::function<bool()> condition;
    CancelToken token;

    bool await_ready() const { return token.IsCancelled() || (condition && condition()); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        waiter.promise().Self().SuspendOn(*this);
    }
    void await_resume() const { token.ThrowIfCancelled(); }
};

/// One running task or routine and, afterwards, its outcome.
class Coroutine : public std::enable_shared_from_this<Coroutine> {
public:
    enum class Status { Running, Completed, Failed, Cancelled };

    virtual ~Coroutine();

    Status CurrentStatus() const { return _status; }
    bool IsDone() const { return _status != Status::Running; }
    /// Throws the failure or the cancellation, if that is how it ended.
    void Rethrow();

    void Attach(std::coroutine_handle<> frame, Lifetime owner);
    void BindTo(Lifetime owner) { _owner = owner; }
    void Resume();
    void SuspendOn(const Wait& wait);
    void SuspendOn(Coroutine& other);
    /// It never resumes again.
    void Stop();
    /// It was stopped, or its owner is gone.
    bool IsAbandoned() const { return _stopped || (_owner.IsSet() && !_owner.IsAlive()); }
    void RecordFailure(std::exception_ptr failure) { _failure = std::move(failure); }
    /// Publishes the outcome and resumes all who wait for it.
    void Finish();

    /// Resumes those whose wait is over, and drops those that were stopped or lost their owner.
    static void ResumeDue(ResumeAt point);
    static void DropAbandoned();
    static void DropAll();

private:
    bool IsDue(ResumeAt point, const Time::Clocks& clocks) const;
    void Enlist();
    void LeaveWait();
    void Drop();

    std::coroutine_handle<> _frame;
    Lifetime _owner;
    Status _status = Status::Running;
    std::exception_ptr _failure;
    const Wait* _wait = nullptr;  ///< lives in the suspended frame
    // The wait's plain terms, copied as it began, so that a pass over the waiting need not reach into every frame.
    ResumeAt _at = ResumeAt::Frame;
    Wait::Clock _clock = Wait::Clock::None;
    double _deadline = 0;
    int _earliestFrame = 0;
    bool _hasToken = false;
    bool _hasCondition = false;
    std::shared_ptr<Coroutine> _awaited;
    std::vector<std::weak_ptr<Coroutine>> _waiters;
    unsigned _suspendedInPass = 0;
    bool _suspended = false;
    bool _listed = false;
    bool _stopped = false;
    bool _failureSeen = false;
};

namespace detail {

/// The owner of a coroutine is its first parameter (for a method, the object), when that is tracked.
inline Lifetime OwnerAmong() {
    return {};
}

template <class First, class... Rest>
Lifetime OwnerAmong(const First& first, const Rest&...) {
    if constexpr (std::derived_from<First, Tracked>)
        return static_cast<const Tracked&>(first).Life();
    else
        return {};
}

template <class State>
struct PromiseBase {
    /// Frees the frame before the waiters go on.
    struct Ending : std::suspend_always {
        std::shared_ptr<Coroutine> coroutine;

        void await_suspend(std::coroutine_handle<> frame) noexcept {
            const std::shared_ptr<Coroutine> ended = std::move(coroutine);
            frame.destroy();
            ended->Finish();
        }
    };

    Coroutine& Self() { return *state; }
    Ending final_suspend() noexcept { return {{}, state}; }
    void unhandled_exception() { state->RecordFailure(std::current_exception()); }

    std::shared_ptr<State> state = std::make_shared<State>();
};

}  // namespace detail
}  // namespace engine
