#pragma once

#include "engine/core/Event.h"

#include <exception>
#include <memory>

namespace engine {

/// Thrown out of a wait whose token was cancelled. A task that it leaves ends cancelled, silently.
struct Cancelled : std::exception {
    const char* what() const noexcept override { return "The operation was cancelled."; }
};

/// Tells a task to stop. A default token never does. A worker may ask IsCancelled; all else is main thread only.
class CancelToken {
public:
    static CancelToken AlreadyCancelled();

    bool IsCancelled() const;
    /// False for a default token, which never is cancelled.
    bool CanBeCancelled() const { return _state != nullptr; }
    void ThrowIfCancelled() const;
    /// Runs `callback` at the cancellation, or at once when that has happened.
    ListenerId OnCancel(std::function<void()> callback) const;
    void RemoveCallback(ListenerId id) const;

private:
    friend class CancelSource;
    struct State;
    std::shared_ptr<State> _state;
};

/// Hands out a token and cancels it. Copies share that token; dropping a source does not cancel.
class CancelSource {
public:
    CancelSource();
    /// Also cancelled when `parent` is.
    explicit CancelSource(const CancelToken& parent);

    CancelToken Token() const { return _token; }
    bool IsCancelled() const { return _token.IsCancelled(); }
    void Cancel();
    /// Cancels the token handed out so far and answers a fresh one.
    CancelToken Renew();

private:
    CancelToken _token;
};

}  // namespace engine
