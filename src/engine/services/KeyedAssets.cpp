/*
 * Loads and instantiates templates by key, where a key names a group of resources or a single
 * resource. Instances are remembered so that Release accepts only those made here.
 */
#include "engine/services/KeyedAssets.h"

#include <map>

namespace engine::KeyedAssets {

namespace {

std::map<std::string, std::vector<std::string>> groups;
std::vector<Ref<Object>> instances;

}  // namespace

std::vector<std::string> Locator::Locate(const std::string& key) const {
    const auto group = groups.find(key);
    // A key without a group stands for itself: "tree" yields a list holding just "tree".
    return group != groups.end() ? group->second : std::vector{key};
}

void AddToGroup(std::string group, std::string resource) {
    groups[std::move(group)].push_back(std::move(resource));
}

Task<Locator> Initialize() {
    co_await NextFrame();
    co_return Locator();
}

void ThrowUnknown(std::string_view key, std::string_view typeName) {
    throw AssetError(Format("No {0} has the key '{1}'", typeName, key));
}

// Names without a template are skipped, and only an empty result throws. A caller may therefore
// rely on at least one entry, as Instantiate does with front().
Task<std::vector<Ref<Object>>> LoadTemplates(std::string key) {
    const Locator locator = co_await Initialize();
    std::vector<Ref<Object>> templates;
    for (const std::string& name : locator.Locate(key))
        if (Object* found = Resources::LoadTemplate(name))
            templates.push_back(found);
    if (templates.empty())
        ThrowUnknown(key, "template");
    co_return templates;
}

Task<Ref<Object>> Instantiate(std::string key, Ref<Object> parent, std::optional<Pose> worldPose) {
    const Ref<Object> original = (co_await LoadTemplates(key)).front();
    // Tells a parent destroyed during loading, which cancels, from none given, which is allowed.
    if (parent.Life().IsSet() && !parent)
        throw Cancelled();

    const Ref<Object> instance = worldPose ? original->Instantiate(worldPose->position, worldPose->rotation, parent)
                                           : original->Instantiate(parent);
    // Forgets instances destroyed by other means, so the list does not keep growing.
    std::erase_if(instances, [](const Ref<Object>& each) { return !each; });
    instances.push_back(instance);
    co_return instance;
}

void Release(Object& instance) {
    // Forgetting and checking are one step, so releasing an instance a second time throws.
    if (std::erase_if(instances, [&](const Ref<Object>& each) { return each.Get() == &instance; }) == 0)
        throw AssetError(Format("'{0}' was not instantiated by key", instance.Name()));
    instance.Destroy();
}

}  // namespace engine::KeyedAssets
