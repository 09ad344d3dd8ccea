#pragma once

#include "engine/core/Names.h"
#include "engine/core/Task.h"

#include <any>
#include <map>
#include <string>
#include <typeindex>
#include <variant>

namespace BrellumCommons {

/// Publish and subscribe by the event's type. A handler is a method of a tracked receiver that takes the event or
/// nothing; it is skipped once its receiver has died.
class EventDispatcher final : public engine::Tracked {
public:
    /// Throws when that method of that receiver is subscribed to T already.
    template <class T, class Receiver, class Method>
    void Subscribe(Receiver* receiver, Method method) {
        SubscribeOnce(typeid(T), ActionHandler<T>(receiver, method));
    }
    /// Under a string key, repeats are allowed.
    template <class T, class Receiver, class Method>
    void Subscribe(std::string key, Receiver* receiver, Method method) {
        _events[std::move(key)].push_back(ActionHandler<T>(receiver, method));
    }
    template <class T, class Receiver, class Method>
    void Unsubscribe(Receiver* receiver, Method method) {
        Unsubscribe(typeid(T), CallbackOf(receiver, method));
    }

    template <class T>
    void Trigger(T event = {}) {
        Trigger(typeid(T), std::any(std::move(event)));
    }
    /// A handler that throws is logged, and the rest still run.
    void Trigger(std::type_index type, const std::any& event) { Invoke(type, event); }

    template <class T>
    engine::Task<> WaitTrigger(engine::CancelToken token = {}) {
        co_await WaitFor(typeid(T), nullptr, token);
    }
    template <class T>
    engine::Task<> WaitTrigger(std::function<bool(const T&)> predicate, engine::CancelToken token = {}) {
        const auto accepts = [predicate](const std::any& event) { return predicate(std::any_cast<const T&>(event)); };
        co_await WaitFor(typeid(T), accepts, token);
    }
    template <class T>
    engine::Task<T> WaitTriggerResult(engine::CancelToken token = {}) {
        co_return std::any_cast<T>(co_await WaitFor(typeid(T), nullptr, token));
    }

private:
    using Key = std::variant<std::type_index, std::string>;

    /// What tells handlers apart.
    struct Callback {
        engine::Lifetime receiver;
        std::string method;  ///< the bytes of the pointer to it

        bool operator==(const Callback&) const = default;
    };

    struct EventHandler {
        Callback Handler;
        std::string_view receiverName;
        std::function<void(const std::any& event)> Invoke;
    };

    template <class Receiver, class Method>
    static Callback CallbackOf(Receiver* receiver, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>);
        return {engine::LifeOf(receiver), std::string(reinterpret_cast<const char*>(&method), sizeof method)};
    }

    template <class T, class Receiver, class Method>
    static EventHandler ActionHandler(Receiver* receiver, Method method) {
        return {CallbackOf(receiver, method), engine::TypeName<Receiver>(),
                [=]([[maybe_unused]] const std::any& event) {
                    if constexpr (std::is_invocable_v<Method, Receiver*>)
                        (receiver->*method)();
                    else
                        (receiver->*method)(std::any_cast<const T&>(event));
                }};
    }

    void SubscribeOnce(const std::type_info& type, EventHandler handler);
    void Unsubscribe(const Key& key, const Callback& callback);
    void Invoke(const Key& key, const std::any& event);
    engine::Task<std::any> WaitFor(std::type_index type, std::function<bool(const std::any&)> accepts,
                                   engine::CancelToken token);

    std::map<Key, std::vector<EventHandler>> _events;
};

}  // namespace BrellumCommons
