#pragma once

#include "engine/core/Ref.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>

namespace engine {

enum class ListenerId : std::uint32_t { None };

/// The list of listeners behind an Event, whatever its arguments.
class EventBase {
public:
    EventBase() = default;
    /// A copy has the authored listeners only.
    EventBase(const EventBase& other) { *this = other; }
    EventBase& operator=(const EventBase& other);
    EventBase(EventBase&&) = default;
    EventBase& operator=(EventBase&&) = default;

    void Remove(ListenerId id);
    /// Removes the run-time listeners of one owner.
    template <class Owner>
    void RemoveAll(const Owner* owner) {
        RemoveOwned(LifeOf(owner));
    }
    /// Removes every run-time listener. Authored ones stay.
    void Clear();
    bool HasListeners() const;
    void Remap(const CopyMap& copies);

protected:
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;
    using Call = std::function<void(void* owner, void* arguments)>;

    template <class Method>
    static MethodKey KeyOf(Method method) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Method>)
            std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    ListenerId Append(RefBase owner, MethodKey method, bool authored, Call call);
    void RemoveLast(Lifetime owner, MethodKey method);
    void Dispatch(void* arguments) const;

private:
    struct Listener;
    using Listeners = std::vector<Listener>;

    void RemoveOwned(Lifetime owner);
    Listeners& Edit();

    std::shared_ptr<Listeners> _listeners;  ///< a dispatch shares it, and a change during one copies it
};

/// Calls its listeners in subscription order, from the list as it stood when the call began. A listener whose owner
/// has died is skipped, so a subscription ends with its owner.
///
///     door.Opened.Add(this, &Alarm::Ring);
///     door.Opened.Add(this, [this](float angle) { ... });
///     door.Opened(90);
///
/// A listener may leave out all of the arguments.
template <class... Args>
class Event : public EventBase {
public:
    /// `listener` is a method of the owner, or any callable.
    template <class Owner, class Listener>
    ListenerId Add(Owner* owner, Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>)
            return Append(Ref<Owner>(owner), KeyOf(listener), false, OnOwner<Owner>(listener));
        else
            return Append(Ref<Owner>(owner), {}, false, Alone(std::move(listener)));
    }

    /// A listener without an owner stays until it is removed by its id.
    template <class Listener>
    ListenerId Add(Listener listener) {
        return Append({}, {}, false, Alone(std::move(listener)));
    }

    /// Wiring that belongs to the content: a copy of the event's object calls the copy of the target. `listener` is a
    /// method of the target, or a callable that takes the target first and captures nothing of the scene.
    template <class Target, class Listener>
    void Author(Target& target, Listener listener) {
        Append(Ref<Target>(target), {}, true, OnOwner<Target>(std::move(listener)));
    }

    /// Takes out one subscription of that method, if there is one.
    template <class Owner, class Method>
    void Remove(Owner* owner, Method method) {
        static_assert(std::is_member_function_pointer_v<Method>);
        RemoveLast(LifeOf(owner), KeyOf(method));
    }
    using EventBase::Remove;

    void operator()(Args... arguments) const {
        Arguments packed(arguments...);
        Dispatch(&packed);
    }

private:
    using Arguments = std::tuple<Args&...>;

    template <class Listener, class... First>
    static void Invoke(Listener& listener, void* arguments, First&... first) {
        if constexpr (std::is_invocable_v<Listener&, First&..., Args&...>)
            std::apply([&](Args&... each) { std::invoke(listener, first..., each...); },
                       *static_cast<Arguments*>(arguments));
        else
            std::invoke(listener, first...);
    }

    template <class Owner, class Listener>
    static Call OnOwner(Listener listener) {
        return [listener](void* owner, void* arguments) { Invoke(listener, arguments, *static_cast<Owner*>(owner)); };
    }

    template <class Listener>
    static Call Alone(Listener listener) {
        return [listener](void*, void* arguments) mutable { Invoke(listener, arguments); };
    }
};

}  // namespace engine
