/*
 * Keeps recipes by name, makes an asset or template when it is first asked for, and then answers
 * the same one again. Assets are found by name and exact type together, templates by name alone.
 * Clear drops only the records; Loop::Stop destroys the root templates in the world's list right
 * after it.
 */
#include "engine/scene/Resources.h"

#include <map>
#include <typeindex>

namespace engine::Resources {
namespace {

struct AssetEntry {
    std::function<std::shared_ptr<void>()> make;
    std::shared_ptr<void> made;
};

struct TemplateEntry {
    std::function<void(Object&)> build;
    Ref<Object> made;
};

std::map<std::pair<std::string, std::type_index>, AssetEntry> assets;
std::map<std::string, TemplateEntry, std::less<>> templates;

}  // namespace

void RegisterUntyped(std::string name, const std::type_info& type, std::function<std::shared_ptr<void>()> make) {
    // Replacing an entry also empties `made`, so the next load uses the new recipe, while pointers
    // already handed out keep the old asset alive.
    assets[{std::move(name), type}] = {std::move(make)};
}

std::shared_ptr<void> LoadUntyped(std::string_view name, const std::type_info& type) {
    const auto found = assets.find({std::string(name), type});
    if (found == assets.end())
        return nullptr;
    AssetEntry& entry = found->second;
    if (!entry.made)
        entry.made = entry.make();
    return entry.made;
}

void RegisterTemplate(std::string name, std::function<void(Object&)> build) {
    TemplateEntry& entry = templates[std::move(name)];
    // The template made from the old recipe would otherwise stay in the world, unreachable, until the game ends.
    if (Object* made = entry.made.Get())
        made->DestroyNow();
    entry = {std::move(build)};
}

Object* LoadTemplate(std::string_view name) {
    const auto found = templates.find(name);
    if (found == templates.end())
        return nullptr;
    // This reference stays valid if `build` registers or loads other templates, since a std::map
    // does not move its entries.
    TemplateEntry& entry = found->second;
    if (!entry.made) {
        Object& root = Object::CreateTemplate(Split(name, '/').back());
        entry.build(root);
        entry.made = root;
    }
    return entry.made;
}

void Clear() {
    assets.clear();
    templates.clear();
}

}  // namespace engine::Resources
