/*
 * Links sources and tokens through one shared state, which holds the flag and the callbacks. A
 * source with a parent subscribes its own state to the parent's callbacks, so a cancellation runs
 * down the chain.
 */
#include "engine/core/Cancellation.h"

#include <atomic>

namespace engine {

struct CancelToken::State : Tracked {
    std::atomic<bool> cancelled = false;
    Event<> callbacks;
    CancelToken parent;

    void Cancel() {
        // The flag is set before the callbacks run, so they already see the token as cancelled,
        // and a second call does nothing.
        if (cancelled.exchange(true))
            return;
        const Event<> due = std::move(callbacks);
        due();
    }
};

CancelToken CancelToken::AlreadyCancelled() {
    CancelSource source;
    source.Cancel();
    return source.Token();
}

bool CancelToken::IsCancelled() const {
    return _state && _state->cancelled;
}

void CancelToken::ThrowIfCancelled() const {
    if (IsCancelled())
        throw Cancelled();
}

ListenerId CancelToken::OnCancel(std::function<void()> callback) const {
    if (IsCancelled())
        callback();
    else if (_state)
        return _state->callbacks.Add(std::move(callback));
    return ListenerId::None;
}

void CancelToken::RemoveCallback(ListenerId id) const {
    if (_state)
        _state->callbacks.Remove(id);
}

CancelSource::CancelSource() {
    _token._state = std::make_shared<CancelToken::State>();
}

CancelSource::CancelSource(const CancelToken& parent) : CancelSource() {
    // Holding the parent keeps a chain of links whole when a source in its middle is dropped.
    _token._state->parent = parent;
    if (parent.IsCancelled())
        Cancel();
    else if (parent._state)
        parent._state->callbacks.Add(_token._state.get(), &CancelToken::State::Cancel);
}

void CancelSource::Cancel() {
    if (_token._state)
        _token._state->Cancel();
}

CancelToken CancelSource::Renew() {
    // The new token is in place before the old one is cancelled, so a callback that asks this
    // source for its token gets the fresh one.
    CancelSource old = std::exchange(*this, CancelSource());
    const CancelToken fresh = _token;
    old.Cancel();
    return fresh;
}

}  // namespace engine
