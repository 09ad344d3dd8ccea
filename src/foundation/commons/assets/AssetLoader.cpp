/*
 * Waits for keyed loads and sets up the copies they give. GetDisabled supplies the inactive holder
 * to load under, and Deliver then injects the copy and moves it out. The header's
 * InstantiatePrefabAsync takes the same path, but ends in Discard when the wanted component is
 * absent.
 */
#include "foundation/commons/assets/AssetLoader.h"

#include <algorithm>

using namespace engine;

namespace BrellumCommons {

namespace {

constexpr std::string_view HolderName = "Disabled";

Object* FindHolderAtTop() {
    const std::vector<Object*> roots = Scene::Roots();
    const auto found = std::ranges::find(roots, HolderName, &Object::Name);
    return found != roots.end() ? *found : nullptr;
}

// An active holder would let copies wake before injection, so it is reported and switched off.
Object& Deactivated(Object& holder) {
    if (holder.ActiveSelf())
        Log::Error("[AssetLoader] The object \"Disabled\" is active");
    holder.SetActive(false);
    return holder;
}

Object& CreateHolder() {
    Object& holder = Object::Create(std::string(HolderName));
    holder.SetActive(false);
    return holder;
}

}  // namespace

Task<KeyedAssets::Locator> AssetLoader::InitializeAsync(Token token) {
    return Await(KeyedAssets::Initialize(), token);
}

Task<Ref<Object>> AssetLoader::InstantiateAsync(std::string key, ObjectRef parent, Token token) {
    return Await(KeyedAssets::Instantiate(std::move(key), parent), token);
}

Task<Ref<Object>> AssetLoader::InstantiateAsync(std::string key, Pose pose, ObjectRef parent, Token token) {
    return InstantiateAsync(nullptr, std::move(key), pose, parent, token);
}

Task<Ref<Object>> AssetLoader::InstantiateAsync(Container* container, std::string key, Pose pose, ObjectRef parent,
                                                Token token) {
    const ObjectRef instance = co_await Await(KeyedAssets::Instantiate(key, GetDisabled(parent), pose), token);
    if (instance)
        Deliver(*instance, container, parent);
    co_return instance;
}

// Without a parent, a holder found by name in the scene comes first. Otherwise the one remembered
// for the scene's index is used, then one among the top objects, then a new one.
Object& AssetLoader::GetDisabled(const Object* parent) {
    if (Object* active = parent ? nullptr : Scene::FindObject(HolderName))
        return Deactivated(*active);

    ObjectRef& holder = _disabled[Scene::ActiveIndex()];
    // True on first use and also when the remembered holder has died, so a reloaded scene gets a
    // fresh one.
    if (!holder) {
        Object* found = FindHolderAtTop();
        holder = found ? Deactivated(*found) : CreateHolder();
    }
    return *holder;
}

// A set Life with a null reference means the parent has died; an unset one means that none was
// asked for.
void AssetLoader::Deliver(Object& instance, Container* container, const ObjectRef& parent) {
    // Without this an instance whose parent died during the load would come to life at the top of the scene.
    if (parent.Life().IsSet() && !parent) {
        instance.Destroy();
        throw Cancelled();
    }
    // Injection comes before the move, because an active parent would wake the components.
    if (container)
        container->InjectTree(instance);
    instance.SetParent(parent, Keep::Local);
}

void AssetLoader::Discard(Object& instance, std::string_view key, std::string_view missingComponent) {
    instance.Destroy();
    Log::Error(Format("[AssetLoader] Failed to instantiate '{0}': it has no {1}", key, missingComponent));
}

}  // namespace BrellumCommons
