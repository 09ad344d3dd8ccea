#pragma once

#include "engine/core/FullTypeName.h"
#include "foundation/di/RegistrationEntry.h"

#include <map>
#include <memory>
#include <string>

namespace Tavrin::DI {

/// The game's own small container: factories by type and tag, with a parent to ask for what it lacks. It serves the
/// boot object and the main menu; the gameplay scene uses the engine's container.
class DIContainer {
public:
    template <class T>
    using Factory = typename TypedRegistrationEntry<T>::Factory;

    /// The parent must outlive its children.
    explicit DIContainer(DIContainer* parentContainer = nullptr) : _parentContainer(parentContainer) {}
    DIContainer(const DIContainer&) = delete;

    /// The factory runs once, on the first resolve.
    template <class T>
    void RegisterSingleton(std::string tag, Factory<T> factory) {
        Register(KeyOf<T>(std::move(tag)), std::make_unique<SingletonRegistrationEntry<T>>(*this, factory));
    }
    template <class T>
    void RegisterSingleton(Factory<T> factory) {
        RegisterSingleton<T>({}, std::move(factory));
    }

    /// The factory runs on every resolve.
    template <class T>
    void RegisterInstance(std::string tag, Factory<T> factory) {
        Register(KeyOf<T>(std::move(tag)), std::make_unique<InstanceRegistrationEntry<T>>(*this, factory));
    }
    template <class T>
    void RegisterInstance(Factory<T> factory) {
        RegisterInstance<T>({}, std::move(factory));
    }

    /// Throws when neither this container nor an ancestor has the entry.
    template <class T>
    std::shared_ptr<T> Resolve(std::string tag = {}) {
        return static_cast<TypedRegistrationEntry<T>&>(Find(KeyOf<T>(std::move(tag)))).Resolve();
    }

private:
    using Key = std::pair<std::string, std::string>;  ///< the full name of the type, and the tag

    template <class T>
    static Key KeyOf(std::string tag) {
        return {engine::FullTypeName(typeid(T)), std::move(tag)};
    }

    void Register(const Key& key, std::unique_ptr<RegistrationEntry> entry);
    RegistrationEntry& Find(const Key& key);

    DIContainer* _parentContainer;
    std::map<Key, std::unique_ptr<RegistrationEntry>> _entries;
};

}  // namespace Tavrin::DI
