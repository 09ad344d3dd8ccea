#pragma once

#include "engine/scene/Object.h"

#include <functional>
#include <memory>

namespace engine {

/// A base for authored data that is shared by std::shared_ptr. Copy one to get a run-time copy.
struct Asset : Tracked {
    std::string name;
};

/// Assets and templates by name. Content registers how each is made; it is made on first use and then kept.
namespace Resources {

void RegisterUntyped(std::string name, const std::type_info& type, std::function<std::shared_ptr<void>()> make);
std::shared_ptr<void> LoadUntyped(std::string_view name, const std::type_info& type);

template <class T>
void Register(std::string name, std::function<std::shared_ptr<T>()> make) {
    RegisterUntyped(std::move(name), typeid(T), std::move(make));
}

/// None when no asset of exactly that type has the name. A text resource is a std::string.
template <class T>
std::shared_ptr<T> Load(std::string_view name) {
    return std::static_pointer_cast<T>(LoadUntyped(name, typeid(T)));
}

/// `build` fills the template's root, which is named after the last part of `name`. Registering a name again
/// destroys the template made from the earlier recipe.
void RegisterTemplate(std::string name, std::function<void(Object& root)> build);
/// None when there is no such template.
Object* LoadTemplate(std::string_view name);

/// Forgets all that was registered and made.
void Clear();

}  // namespace Resources
}  // namespace engine
