#pragma once

#include "engine/scene/Object.h"

namespace engine::physics {

/// The object that an event of a batch is meant for.
class Receiver {
public:
    explicit Receiver(Object& object) : _object(object), _wasActive(object.ActiveInHierarchy()) {}

    /// Calls each of its listeners, unless an earlier call of the batch has deactivated it.
    template <class Listener, class Call>
    void Tell(const Call& call) const {
        if (!IsListening())
            return;
        for (const Ref<Listener>& listener : ToRefs(_object->GetAll<Listener>()))
            if (listener && IsListening())
                Log::Guarded([&] { call(*listener); });
    }

private:
    bool IsListening() const { return _object && (_object->ActiveInHierarchy() || !_wasActive); }

    Ref<Object> _object;
    bool _wasActive;
};

}  // namespace engine::physics
