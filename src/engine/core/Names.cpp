/*
 * Makes short readable names for types at run time and for enumerators out of compiler signatures.
 */
#include "engine/core/Names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>

namespace engine {
namespace {

std::string_view WithoutScope(std::string_view name) {
    // Looks only before the template arguments: "a::Box<b::Item>" becomes "Box<b::Item>".
    const auto scope = name.substr(0, name.find('<')).rfind("::");
    return scope == name.npos ? name : name.substr(scope + 2);
}

}  // namespace

std::string_view TypeName(const std::type_info& type) {
    static std::mutex mutex;
    // Never destroyed, and map entries do not move, so the views handed out stay valid.
    static auto& names = *new std::map<std::type_index, std::string>;
    const std::scoped_lock lock(mutex);
    // A type seen for the first time gets an empty entry, which is filled below.
    std::string& name = names[type];
    if (name.empty()) {
        const std::unique_ptr<char, decltype(&std::free)> full(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
        name = WithoutScope(full ? full.get() : type.name());
    }
    return name;
}

// The signature ends in "= Scope::Name]", or in "= (Scope)7]" for a value without a name.
std::string_view detail::EnumeratorIn(std::string_view signature) {
    signature.remove_suffix(1);
    const auto before = signature.find_last_of(":) ");
    return signature[before] == ')' ? std::string_view() : signature.substr(before + 1);
}

}  // namespace engine
