#pragma once

#include "engine/scene/Container.h"
#include "engine/services/KeyedAssets.h"

#include <map>

namespace BrellumCommons {

/// Loads and instantiates by key, with cancellation. A template is copied under an inactive holder, injected there and
/// only then moved to its parent, so that none of its components runs half set up.
///
/// A cancelled task does not stop the operation behind it: an instance that arrives later stays under the holder.
class AssetLoader {
public:
    using Token = engine::CancelToken;
    using ObjectRef = engine::Ref<engine::Object>;

    static engine::Task<engine::KeyedAssets::Locator> InitializeAsync(Token token);

    /// Straight under the parent, with no holder and no injection.
    static engine::Task<ObjectRef> InstantiateAsync(std::string key, ObjectRef parent, Token token);
    static engine::Task<ObjectRef> InstantiateAsync(std::string key, engine::Pose pose, ObjectRef parent, Token token);
    /// The container, if one is given, is that of the loaded scene or of the project.
    static engine::Task<ObjectRef> InstantiateAsync(engine::Container* container, std::string key, engine::Pose pose,
                                                    ObjectRef parent, Token token);

    /// None, with an error in the log, when the template has no T.
    template <class T>
    static engine::Task<engine::Ref<T>> InstantiatePrefabAsync(engine::Container* container, std::string key,
                                                               ObjectRef parent, Token token) {
        const ObjectRef instance = co_await Await(engine::KeyedAssets::Instantiate(key, GetDisabled(parent)), token);
        const engine::Ref<T> component = instance->Get<T>();
        if (component)
            Deliver(*instance, container, parent);
        else
            Discard(*instance, key, engine::TypeName<T>());
        co_return component;
    }
    template <class T>
    static engine::Task<engine::Ref<T>> InstantiatePrefabAsync(std::string key, ObjectRef parent, Token token) {
        return InstantiatePrefabAsync<T>(nullptr, std::move(key), parent, token);
    }

    template <class T>
    static engine::Task<std::vector<std::shared_ptr<T>>> LoadAssetsAsync(std::string key, Token token) {
        return Await(engine::KeyedAssets::LoadAll<T>(std::move(key)), token);
    }
    template <class T>
    static engine::Task<std::shared_ptr<T>> LoadAssetAsync(std::string key, Token token) {
        co_return (co_await LoadAssetsAsync<T>(key, token)).front();
    }

    /// One entry for each template of the key; none where it has no T.
    template <class T>
    static engine::Task<std::vector<engine::Ref<T>>> LoadPrefabsAsync(std::string key, Token token) {
        const std::vector<ObjectRef> templates = co_await Await(engine::KeyedAssets::LoadTemplates(key), token);
        std::vector<engine::Ref<T>> components;
        for (const ObjectRef& each : templates)
            components.push_back(each->Get<T>());
        co_return components;
    }
    template <class T>
    static engine::Task<engine::Ref<T>> LoadPrefabAsync(std::string key, Token token) {
        co_return (co_await LoadPrefabsAsync<T>(key, token)).front();
    }

private:
    template <class T>
    static engine::Task<T> Await(engine::Task<T> operation, Token token) {
        co_await engine::Until([operation] { return operation.IsDone(); }, token);
        co_return operation.Result();
    }

    static engine::Object& GetDisabled(const engine::Object* parent);
    static void Deliver(engine::Object& instance, engine::Container* container, const ObjectRef& parent);
    static void Discard(engine::Object& instance, std::string_view key, std::string_view missingComponent);

    static inline std::map<int, ObjectRef> _disabled;  ///< the holders, by the scene's index
};

}  // namespace BrellumCommons
