/*
 * Keeps lists of handlers by event type or string key and calls them when an event is triggered.
 * WaitFor builds on the same lists: it adds a temporary handler that completes a task.
 */
#include "foundation/commons/events/EventDispatcher.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "foundation/utils/CancelRegistration.h"

#include <algorithm>

using namespace engine;

namespace BrellumCommons {

void EventDispatcher::SubscribeOnce(const std::type_info& type, EventHandler handler) {
    std::vector<EventHandler>& handlers = _events[type];
    if (std::ranges::count(handlers, handler.Handler, &EventHandler::Handler) > 0)
        throw std::invalid_argument(Format("Already subscribe {0}  {1}", TypeName(type), handler.receiverName));
    handlers.push_back(std::move(handler));
}

void EventDispatcher::Unsubscribe(const Key& key, const Callback& callback) {
    const auto found = _events.find(key);
    if (found == _events.end())
        return;
    // Removes every match, since a string key may hold repeats.
    std::erase_if(found->second, [&](const EventHandler& each) { return each.Handler == callback; });
    if (found->second.empty())
        _events.erase(found);
}

void EventDispatcher::Invoke(const Key& key, const std::any& event) {
    const auto found = _events.find(key);
    if (found == _events.end())
        return;
    // Runs over a copy, so handlers may subscribe or unsubscribe meanwhile; one removed during the
    // loop still gets this event if its receiver lives. Life is checked just before each call, as
    // an earlier handler may have ended it.
    for (const EventHandler& handler : std::vector(found->second))
        if (handler.Handler.receiver.IsAlive())
            Log::Guarded([&] { handler.Invoke(event); });
}

Task<std::any> EventDispatcher::WaitFor(std::type_index type, std::function<bool(const std::any&)> accepts,
                                        CancelToken token) {
    // Gives this wait an identity of its own, so that unsubscribing removes no other waiter's
    // handler.
    const Tracked waiter;
    const Callback callback{waiter.Life()};
    const CompletionSource<std::any> arrival;
    const auto offer = [arrival, accepts](const std::any& event) {
        if (!accepts || accepts(event))
            arrival.Complete(event);
    };
    _events[type].push_back({.Handler = callback, .Invoke = offer});

    const Utils::CancelRegistration cancellation(token, [arrival] { arrival.Cancel(); });
    try {
        std::any event = co_await arrival.AsTask();
        Unsubscribe(type, callback);
        co_return event;
    } catch (...) {
        // A cancelled or failed wait must also take its handler out of the list.
        Unsubscribe(type, callback);
        throw;
    }
}

}  // namespace BrellumCommons
