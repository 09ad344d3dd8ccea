#pragma once

#include "engine/scene/Resources.h"

#include <optional>
#include <stdexcept>

namespace engine {

struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Resources by key, asynchronously. A key is a resource's name, or that of a group of resources. Every operation
/// ends in a later frame, and fails with AssetError when the key leads to nothing of the wanted type.
namespace KeyedAssets {

/// Tells which resources a key stands for.
struct Locator {
    std::vector<std::string> Locate(const std::string& key) const;
};

void AddToGroup(std::string group, std::string resource);
Task<Locator> Initialize();

[[noreturn]] void ThrowUnknown(std::string_view key, std::string_view typeName);

template <class T>
Task<std::vector<std::shared_ptr<T>>> LoadAll(std::string key) {
    const Locator locator = co_await Initialize();
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& name : locator.Locate(key))
        if (auto asset = Resources::Load<T>(name))
            assets.push_back(std::move(asset));
    if (assets.empty())
        ThrowUnknown(key, TypeName<T>());
    co_return assets;
}

Task<std::vector<Ref<Object>>> LoadTemplates(std::string key);

/// Copies the key's first template, at its own local pose unless a world pose is given. Ends cancelled when the
/// parent is destroyed meanwhile.
Task<Ref<Object>> Instantiate(std::string key, Ref<Object> parent, std::optional<Pose> worldPose = {});
/// Destroys an object that Instantiate made. Throws for any other.
void Release(Object& instance);

}  // namespace KeyedAssets
}  // namespace engine
