#pragma once

#include "engine/scene/Scene.h"

namespace engine {

/// The scene's components of a class that are active and enabled.
template <class T>
std::vector<T*> LiveComponents() {
    std::vector<T*> found = Scene::FindAll<T>();
    std::erase_if(found, [](const T* component) { return !component->Enabled(); });
    return found;
}

}  // namespace engine
