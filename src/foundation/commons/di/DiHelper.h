#pragma once

#include "engine/services/TypeRegistry.h"
#include "foundation/commons/di/DisableAutoBindAttribute.h"

namespace BrellumCommons::Di {

/// Picks, from the engine's TypeRegistry, the classes that an installer binds automatically.
class DiHelper {
public:
    using Types = std::vector<engine::RegisteredType>;

    /// The game's own modules. A class of any other is reported and stays unbound.
    static constexpr std::array<std::string_view, 2> assembliesToScan{engine::TypeRegistry::MainModule,
                                                                      "GameFirstPass"};

    template <class T>
    static bool IsValidGlobalBindableType(const engine::RegisteredType& type) {
        return type.Is<T>() && !type.isAbstract && !type.isGeneric && *type.type != typeid(T) &&
               !type.Is<DisableAutoBindAttribute>();
    }

    /// By module, and within one in the order of registration.
    template <class T>
    static Types GetTypesFromAssemblies() {
        return Select(IsValidGlobalBindableType<T>);
    }

    /// A class that cannot be bound is logged and skipped.
    static void BindEach(engine::Container& container, const Types& types);

private:
    static Types Select(bool (*qualifies)(const engine::RegisteredType& type));
};

}  // namespace BrellumCommons::Di
