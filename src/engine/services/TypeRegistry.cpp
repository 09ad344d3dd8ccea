/*
 * Keeps the registered classes in one list, where the first entry for a type stays and a repeated
 * one is dropped.
 */
#include "engine/services/TypeRegistry.h"

#include <algorithm>

namespace engine::TypeRegistry {

namespace {

std::vector<RegisteredType> types;

}  // namespace

void Add(RegisteredType type) {
    if (std::ranges::none_of(types, [&](const RegisteredType& listed) { return *listed.type == *type.type; }))
        types.push_back(std::move(type));
}

const std::vector<RegisteredType>& All() {
    return types;
}

}  // namespace engine::TypeRegistry
