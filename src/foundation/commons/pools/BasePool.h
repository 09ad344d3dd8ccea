#pragma once

#include "foundation/commons/pools/SpawnItem.h"

namespace BrellumCommons::Pools {

template <class T = void>
class BasePool;

/// A pool of any kind of item.
template <>
class BasePool<void> : public engine::Component {
public:
    /// Throws std::bad_cast for an item of another kind.
    virtual void Despawn(engine::Component& instance) = 0;

    template <class Item>
    void Despawn(const std::vector<engine::Ref<Item>>& instances) {
        for (const engine::Ref<Item>& instance : instances)
            Despawn(*instance);
    }
};

/// The base of a component that makes items from one template and keeps the despawned ones for reuse.
template <class T>
class BasePool : public BasePool<> {
public:
    using Item = engine::Ref<T>;

    std::string _assetReference;  ///< the template's key
    FIELDS(BasePool, _assetReference)

    void Inject(engine::Container& services) override { _diContainer = &services; }

    using BasePool<>::Despawn;
    void Despawn(engine::Component& instance) override { Despawn(dynamic_cast<T&>(instance)); }
    /// The item keeps its parent.
    virtual void Despawn(T& instance) {
        instance.Owner().SetActive(false);
        _inactives.push_back(instance);
    }

protected:
    engine::Task<Item> Spawn(engine::CancelToken token) { return Spawn(true, token); }

    engine::Task<Item> Spawn(bool setParentAndActive, engine::CancelToken token) {
        Item item = TakeInactive();
        while (!item)
            item = co_await SpawnItem<T>(_diContainer, _assetReference, setParentAndActive ? &Owner() : nullptr, token);
        if (setParentAndActive)
            item->Owner().SetActive(true);
        co_return item;
    }

    /// The items stand last among their siblings, in the order of the answer. A cancellation destroys them.
    engine::Task<std::vector<Item>> SpawnItems(int amount, engine::CancelToken token) {
        std::vector<engine::Task<Item>> spawns;
        for (int i = 0; i < amount; ++i)
            spawns.push_back(Spawn(token));

        std::vector<Item> items;
        bool cancelled = false;
        for (const engine::Task<Item>& spawn : spawns) {
            try {
                items.push_back(co_await spawn);
            } catch (const engine::Cancelled&) {
                cancelled = true;
            }
        }
        if (cancelled) {
            for (const Item& item : items)
                if (item)
                    item->Owner().Destroy();
            throw engine::Cancelled();
        }
        for (const Item& item : items)
            item->Owner().SetSiblingIndex(std::numeric_limits<int>::max());
        co_return items;
    }

private:
    /// Passes over those that were destroyed while they waited.
    Item TakeInactive() {
        Item item;
        for (; !item && !_inactives.empty(); _inactives.pop_back())
            item = _inactives.back();
        return item;
    }

    engine::Container* _diContainer = nullptr;
    std::vector<Item> _inactives;
};

}  // namespace BrellumCommons::Pools
