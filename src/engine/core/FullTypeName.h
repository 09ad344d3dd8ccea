#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A type's name with its namespaces: "Tavrin::Services::ScenesService".
std::string FullTypeName(const std::type_info& type);

}  // namespace engine
