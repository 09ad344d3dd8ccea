#pragma once

#include "engine/core/Event.h"

namespace Tavrin::Infrastructure {

/// Something that announces when it may be used again.
class IPooledObject {
public:
    virtual ~IPooledObject() = default;

    engine::Event<IPooledObject&> Released;
    virtual void Release() = 0;
};

/// A store of objects for reuse.
template <class T>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    virtual void Add(T& pooledObject) = 0;
    virtual T& Get() = 0;
};

}  // namespace Tavrin::Infrastructure
