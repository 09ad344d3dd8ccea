#pragma once

#include "engine/core/Coroutine.h"

#include <optional>

namespace engine {

// What a task or a routine can co_await. A wait notices a cancelled token in the next frame and throws Cancelled.
Wait NextFrame(CancelToken token = {});
/// Game time. Even 0 seconds take a frame.
Wait Seconds(float seconds, CancelToken token = {});
Wait UnscaledSeconds(float seconds, CancelToken token = {});
Wait NextPhysicsStep(CancelToken token = {});
Wait EndOfFrame(CancelToken token = {});
/// Asks now, and then once a frame.
Wait Until(std::function<bool()> condition, CancelToken token = {});

namespace detail {

template <class T>
struct TaskState : Coroutine {
    std::optional<T> result;
};
template <>
struct TaskState<void> : Coroutine {};

template <class T>
struct Returning : PromiseBase<TaskState<T>> {
    void return_value(T value) { this->state->result = std::move(value); }
};
template <>
struct Returning<void> : PromiseBase<TaskState<void>> {
    void return_void() {}
};

}  // namespace detail

/// A coroutine on the main loop. It runs to its first wait inside the call, and goes on whether or not anyone keeps or
/// awaits it. Several callers may await one, also after its end. A failure that nobody saw is logged.
///
/// A method of a tracked class never resumes once its object is gone: it is dropped where it waits and ends cancelled.
/// Its locals are still destroyed then, so their destructors must not touch the object. Take parameters by value, and
/// never write a task as a capturing lambda.
template <class T = void>
class Task {
public:
    struct promise_type : detail::Returning<T> {
        template <class... Parameters>
        explicit promise_type(const Parameters&... parameters) {
            this->state->Attach(std::coroutine_handle<promise_type>::from_promise(*this),
                                detail::OwnerAmong(parameters...));
        }
        Task get_return_object() { return Task(this->state); }
        std::suspend_never initial_suspend() { return {}; }
    };

    /// No task at all; it counts as done.
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

    bool IsDone() const { return !_state || _state->IsDone(); }
    bool IsCancelled() const { return _state && _state->CurrentStatus() == Coroutine::Status::Cancelled; }
    /// Of a task that is done: its value, or its failure thrown.
    T Result() const {
        if (_state)
            _state->Rethrow();
        if constexpr (!std::is_void_v<T>)
            return _state->result.value();
    }

    bool await_ready() const { return IsDone(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        waiter.promise().Self().SuspendOn(*_state);
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<detail::TaskState<T>> _state;
};

/// A task that is ended by hand, from a callback. Copies share it, and only the first ending counts.
template <class T = void>
class CompletionSource {
public:
    Task<T> AsTask() const { return Task<T>(_state); }

    template <class... Value>
    bool Complete(Value... value) const {
        if (_state->IsDone())
            return false;
        if constexpr (!std::is_void_v<T>)
            _state->result.emplace(std::move(value)...);
        _state->Finish();
        return true;
    }

    bool Fail(std::exception_ptr failure) const {
        if (_state->IsDone())
            return false;
        _state->RecordFailure(std::move(failure));
        _state->Finish();
        return true;
    }

    bool Cancel() const { return Fail(std::make_exception_ptr(Cancelled())); }

private:
    std::shared_ptr<detail::TaskState<T>> _state = std::make_shared<detail::TaskState<T>>();
};

/// Stands for a started routine or a timed call. Awaiting it waits for its end, however that comes.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<Coroutine> coroutine) : _coroutine(std::move(coroutine)) {}

    bool IsRunning() const;
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        waiter.promise().Self().SuspendOn(*_coroutine);
    }
    void await_resume() const {}

private:
    std::shared_ptr<Coroutine> _coroutine;
};

/// A coroutine that belongs to a component and does nothing until Component::StartRoutine gets it. A routine nests
/// another by `co_await StartRoutine(Other())`.
class [[nodiscard]] Routine {
public:
    struct promise_type : detail::PromiseBase<Coroutine> {
        Routine get_return_object();
        std::suspend_always initial_suspend() { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&&) = default;
    ~Routine();

    RoutineHandle Handle() const { return RoutineHandle(_coroutine); }
    /// Runs it to its first wait. It ends with `owner`, if that is set.
    RoutineHandle Start(Lifetime owner) &&;

private:
    explicit Routine(std::shared_ptr<Coroutine> coroutine) : _coroutine(std::move(coroutine)) {}

    std::shared_ptr<Coroutine> _coroutine;
};

/// Calls back once after a delay in unscaled time, unless the owner is gone by then.
RoutineHandle CallAfterUnscaled(const Tracked& owner, float seconds, std::function<void()> callback);

}  // namespace engine
