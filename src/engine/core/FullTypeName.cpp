/*
 * Demangles a type's name, falling back to the raw one when that fails.
 */
#include "engine/core/FullTypeName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
    // The demangler allocates with malloc, so free must release it.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

}  // namespace engine
