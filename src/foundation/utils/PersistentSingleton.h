#pragma once

#include "engine/scene/Object.h"

namespace Utils {

/// Makes the candidate the instance and keeps it across scenes. When there is an instance already, the candidate's
/// object is destroyed instead and the answer is false.
template <class T>
bool BecomePersistentSingleton(engine::Ref<T>& instance, T& candidate) {
    if (instance && instance.Get() != &candidate) {
        candidate.Owner().Destroy();
        return false;
    }
    instance = candidate;
    candidate.Owner().KeepAcrossScenes();
    return true;
}

}  // namespace Utils
