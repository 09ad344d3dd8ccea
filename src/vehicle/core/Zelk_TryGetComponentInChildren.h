#pragma once

#include "engine/scene/Object.h"

namespace Zelk_TryGetComponentInChildren {

/// The first component of that type on a direct child, active or not.
template <class T>
T* Get(const engine::Object& parent) {
    for (const engine::Object* child : parent.Children()) {
        if (T* component = child->Get<T>())
            return component;
    }
    return nullptr;
}

/// What the slot holds; an empty slot is first filled from the direct children.
template <class T>
T* Cached(engine::Ref<T>& slot, const engine::Object& parent) {
    if (!slot)
        slot = Get<T>(parent);
    return slot;
}

/// As Cached, but a search that found nothing is not repeated until `sought` is cleared, which the owner does when its
/// children change. A part that arrives on an existing child fills the slot itself when it takes its place.
template <class T>
T* Cached(engine::Ref<T>& slot, bool& sought, const engine::Object& parent) {
    if (!slot && !sought) {
        slot = Get<T>(parent);
        sought = !slot;
    }
    return slot;
}

}  // namespace Zelk_TryGetComponentInChildren
