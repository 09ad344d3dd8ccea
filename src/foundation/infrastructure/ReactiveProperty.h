#pragma once

#include "engine/core/Event.h"

namespace Tavrin {

/// A value that can be read and watched. Subscribing does not report the current value.
template <class T>
class IReadOnlyReactiveProperty {
public:
    const T& Value() const { return _value; }

    mutable engine::Event<const T&> OnChanged;

protected:
    T _value{};
};

/// An observable value. Every assignment is announced, also that of an equal value.
template <class T>
class ReactiveProperty : public IReadOnlyReactiveProperty<T> {
public:
    void SetValue(T value) {
        this->_value = value;
        this->OnChanged(value);
    }
};

}  // namespace Tavrin
