#pragma once

#include <functional>
#include <memory>

namespace Tavrin::DI {

class DIContainer;

/// What a DIContainer keeps under one type and tag.
class RegistrationEntry {
public:
    explicit RegistrationEntry(DIContainer& container) : _container(container) {}
    virtual ~RegistrationEntry() = default;

protected:
    DIContainer& _container;
};

template <class T>
class TypedRegistrationEntry : public RegistrationEntry {
public:
    /// Receives the container in which it was registered.
    using Factory = std::function<std::shared_ptr<T>(DIContainer& container)>;

    TypedRegistrationEntry(DIContainer& container, Factory factory)
        : RegistrationEntry(container), _factory(std::move(factory)) {}

    virtual std::shared_ptr<T> Resolve() = 0;

protected:
    Factory _factory;
};

/// Keeps the first result of its factory, even an empty one.
template <class T>
class SingletonRegistrationEntry final : public TypedRegistrationEntry<T> {
public:
    using TypedRegistrationEntry<T>::TypedRegistrationEntry;

    std::shared_ptr<T> Resolve() override {
        if (!_isInitialized) {
            _singleton = this->_factory(this->_container);
            _isInitialized = true;
        }
        return _singleton;
    }

private:
    std::shared_ptr<T> _singleton;
    bool _isInitialized = false;
};

/// Runs its factory every time.
template <class T>
class InstanceRegistrationEntry final : public TypedRegistrationEntry<T> {
public:
    using TypedRegistrationEntry<T>::TypedRegistrationEntry;

    std::shared_ptr<T> Resolve() override { return this->_factory(this->_container); }
};

}  // namespace Tavrin::DI
