/*
 * Walks a described value recursively to remap what it holds, and splits the name text that goes
 * with a field list.
 */
#include "engine/core/Fields.h"

#include <algorithm>

namespace engine {

void RemapField(Field field, const CopyMap& copies) {
    const FieldType& type = field.type;
    if (type.remap)
        type.remap(field.address, copies);
    if (type.visit)
        type.visit(field.address, [&](std::string_view, Field member) { RemapField(member, copies); });
    if (type.element)
        for (std::size_t i = 0, size = type.size(field.address); i < size; ++i)
            RemapField(type.element(field.address, i), copies);
}

std::string_view detail::TakeName(std::string_view& names) {
    const std::string_view name = names.substr(0, names.find_first_of(", "));
    // After the last name the search gives npos; min cuts that to the length, which leaves the
    // list empty.
    names.remove_prefix(std::min(names.find_first_not_of(", ", name.size()), names.size()));
    return name;
}

}  // namespace engine
