/*
 * Filters the type registry by a predicate and by module, then binds the result one class at a
 * time.
 */
#include "foundation/commons/di/DiHelper.h"

#include <algorithm>

using namespace engine;

namespace BrellumCommons::Di {

DiHelper::Types DiHelper::Select(bool (*qualifies)(const RegisteredType& type)) {
    const auto moduleOf = [](const RegisteredType& type) { return std::ranges::find(assembliesToScan, type.module); };

    Types selected;
    for (const RegisteredType& type : TypeRegistry::All()) {
        // Tested before the module, so a foreign class is reported only if it would otherwise
        // qualify.
        if (!qualifies(type))
            continue;
        if (moduleOf(type) != assembliesToScan.end())
            selected.push_back(type);
        else
            Log::Error(Format("Type {0} found in assembly {1}", type.Name(), type.module));
    }
    // The sort key is the module's place in assembliesToScan: second, first, second becomes first,
    // second, second, with equals left in order.
    std::ranges::stable_sort(selected, {}, moduleOf);
    return selected;
}

void DiHelper::BindEach(Container& container, const Types& types) {
    for (const RegisteredType& type : types) {
        try {
            type.bind(container);
        } catch (...) {
            Log::Error(Format("Failed to bind type {0}", type.Name()));
            Log::Exception();
        }
    }
}

}  // namespace BrellumCommons::Di
