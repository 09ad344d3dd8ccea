#pragma once

#include "foundation/commons/pools/SpawnItem.h"

namespace BrellumCommons::Factories {

/// The base of a component that makes a new child from one template on every call.
template <class T>
class BaseFactory : public engine::Component {
public:
    std::string _assetReference;  ///< the template's key
    FIELDS(BaseFactory, _assetReference)

    void Inject(engine::Container& services) override { _diContainer = &services; }

protected:
    engine::Task<engine::Ref<T>> Create(engine::CancelToken token) {
        const engine::Ref<T> item = co_await SpawnItem<T>(_diContainer, _assetReference, Owner(), token);
        item->Owner().SetActive(true);
        co_return item;
    }

private:
    engine::Container* _diContainer = nullptr;
};

}  // namespace BrellumCommons::Factories
