/*
 * Keeps the listeners of an event in a list that is copied on write. Dispatch holds a share of the
 * list while it calls, so Edit finds it shared and gives a change its own copy. Listeners whose
 * owner has died are skipped at a dispatch and erased by the next Append.
 */
#include "engine/core/Event.h"

#include <algorithm>

namespace engine {

struct EventBase::Listener {
    ListenerId id;
    RefBase owner;
    MethodKey method;
    bool authored;
    std::shared_ptr<Call> call;  ///< shared, so that a listener keeps its state when the list is copied

    bool IsOrphan() const { return owner.Life().IsSet() && !owner.Life().IsAlive(); }
};

EventBase& EventBase::operator=(const EventBase& other) {
    // The list is shared only for a moment: Clear edits it, which makes a copy first, so the other
    // event keeps its run-time listeners.
    _listeners = other._listeners;
    Clear();
    return *this;
}

EventBase::Listeners& EventBase::Edit() {
    // The count is 0 without a list and above 1 while a dispatch or another event shares it.
    if (_listeners.use_count() != 1)
        _listeners = _listeners ? std::make_shared<Listeners>(*_listeners) : std::make_shared<Listeners>();
    return *_listeners;
}

ListenerId EventBase::Append(RefBase owner, MethodKey method, bool authored, Call call) {
    static std::uint32_t lastId = 0;
    Listeners& listeners = Edit();
    std::erase_if(listeners, std::mem_fn(&Listener::IsOrphan));
    listeners.push_back({ListenerId(++lastId), owner, method, authored, std::make_shared<Call>(std::move(call))});
    return listeners.back().id;
}

void EventBase::Remove(ListenerId id) {
    if (_listeners)
        std::erase_if(Edit(), [&](const Listener& listener) { return listener.id == id; });
}

void EventBase::RemoveLast(Lifetime owner, MethodKey method) {
    if (!_listeners)
        return;
    // The search runs from the back, so the latest of several equal subscriptions goes first.
    const auto last = std::find_if(_listeners->rbegin(), _listeners->rend(), [&](const Listener& listener) {
        return listener.owner.Life() == owner && listener.method == method;
    });
    if (last != _listeners->rend())
        Remove(last->id);
}

void EventBase::RemoveOwned(Lifetime owner) {
    if (_listeners)
        std::erase_if(Edit(), [&](const Listener& it) { return !it.authored && it.owner.Life() == owner; });
}

void EventBase::Clear() {
    if (_listeners)
        std::erase_if(Edit(), [](const Listener& listener) { return !listener.authored; });
}

bool EventBase::HasListeners() const {
    return _listeners && !std::ranges::all_of(*_listeners, &Listener::IsOrphan);
}

void EventBase::Remap(const CopyMap& copies) {
    if (_listeners)
        for (Listener& listener : Edit())
            listener.owner.Remap(copies);
}

void EventBase::Dispatch(void* arguments) const {
    if (!_listeners || _listeners->empty())
        return;
    // A listener may change the list or destroy the event itself.
    const std::shared_ptr<const Listeners> listeners = _listeners;
    // Owners are checked just before each call, since an earlier listener may have ended one. A
    // listener removed during the dispatch is still called if its owner lives.
    for (const Listener& listener : *listeners)
        if (!listener.IsOrphan())
            (*listener.call)(listener.owner.Address(), arguments);
}

}  // namespace engine
