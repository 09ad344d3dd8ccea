#pragma once

#include "engine/scene/Container.h"

#include <string>
#include <vector>

namespace engine {

/// A class that an installer can find and bind without naming it.
struct RegisteredType {
    const std::type_info* type = nullptr;
    std::string module;
    bool isAbstract = false;
    bool isGeneric = false;
    /// Binds it as one lazily made instance. None for an abstract class.
    void (*bind)(Container& container) = nullptr;
    void (*throwPointer)() = nullptr;

    std::string_view Name() const { return TypeName(*type); }

    /// Whether it is `Base` or derives from it. Catching is the language's only such test that needs no instance.
    template <class Base>
    bool Is() const {
        try {
            throwPointer();
        } catch (const Base*) {
            return true;
        } catch (...) {
        }
        return false;
    }
};

/// The program's list of such classes, in the order of registration.
namespace TypeRegistry {

inline constexpr std::string_view MainModule = "Game";

template <class T>
inline constexpr bool IsGeneric = false;
template <template <class...> class Pattern, class... Arguments>
inline constexpr bool IsGeneric<Pattern<Arguments...>> = true;

/// A class that is listed already is left as it is.
void Add(RegisteredType type);
const std::vector<RegisteredType>& All();

/// Lists T, to be bound as itself and as each of the interfaces.
template <class T, class... Interfaces>
void Add(std::string_view module = MainModule) {
    RegisteredType entry{.type = &typeid(T),
                         .module = std::string(module),
                         .isAbstract = std::is_abstract_v<T>,
                         .isGeneric = IsGeneric<T>,
                         .throwPointer = [] { throw static_cast<T*>(nullptr); }};
    if constexpr (!std::is_abstract_v<T>)
        entry.bind = [](Container& container) { container.Bind<T, Interfaces...>(); };
    Add(std::move(entry));
}

}  // namespace TypeRegistry
}  // namespace engine
