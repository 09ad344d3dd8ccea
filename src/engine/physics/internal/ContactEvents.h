#pragma once

#include "engine/physics/Listeners.h"
#include "engine/physics/internal/Receiver.h"

class btDispatcher;
class btManifoldPoint;
class btPersistentManifold;

namespace engine::physics {

class Fixture;

/// Sums up the solver's contact points for each listening object and what it touches, and tells the listeners.
class ContactEvents {
public:
    void Gather(btDispatcher& dispatcher);
    void Deliver();

private:
    using Callback = void (ContactListener::*)(const Collision&);

    /// A contact as one of its two sides sees it.
    struct View {
        Ref<Object> listener;
        Ref<Component> other;  ///< its body, else its collider
        Collision collision;
        double strongestImpulse = 0;
        bool awake = false;

        bool IsAbout(const Object& object, const Component& otherSide) const {
            return listener.Get() == &object && other.Get() == &otherSide;
        }
    };
    struct Message {
        Receiver receiver;
        Callback callback;
        Collision collision;
    };

    void Read(const btPersistentManifold& manifold);
    /// `sign` turns the point's normal and impulse towards `own`.
    void AddPoint(const btManifoldPoint& point, const Fixture& own, const Fixture& other, double sign);
    View& ViewOf(Object& listener, const Fixture& other);
    static bool Holds(const std::vector<View>& views, const View& view);

    std::vector<View> _views;
    std::vector<View> _viewsBefore;
    std::vector<Message> _messages;
};

}  // namespace engine::physics
