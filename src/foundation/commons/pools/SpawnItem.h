#pragma once

#include "engine/core/FullTypeName.h"
#include "foundation/commons/assets/AssetLoader.h"

namespace BrellumCommons {

/// An injected copy of a template, at the origin of its parent. Fails, leaving nothing behind, when it has no T.
template <class T>
engine::Task<engine::Ref<T>> SpawnItem(engine::Container* container, std::string key,
                                       engine::Ref<engine::Object> parent, engine::CancelToken token) {
    const engine::Ref<engine::Object> instance =
        co_await AssetLoader::InstantiateAsync(container, key, {}, parent, token);
    if (T* item = instance->Get<T>())
        co_return item;
    instance->Destroy();
    throw std::runtime_error(
        engine::Format("Failed to spawn item: '{0}' hasn't {1}", key, engine::FullTypeName(typeid(T))));
}

}  // namespace BrellumCommons
