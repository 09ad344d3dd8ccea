#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Text.h"

#include <stdexcept>
#include <string>

// JSON for records that list their FIELDS. Enums are written as numbers and read as numbers or names. Vectors, colours
// and curve keys are written as objects and also read as arrays, such as [0, 1.5, 2]; colours also as "#rrggbb".

namespace engine {

struct JsonError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

enum class JsonStyle { Compact, Indented };
/// A stored record may come from another version; in an asset of ours an unknown member is a slip.
enum class UnknownMembers { Ignore, Refuse };

std::string WriteJson(Field field, JsonStyle style);
/// Overwrites the members that the text has. Throws JsonError on malformed or wrongly typed text.
void ReadJson(std::string_view text, Field field, UnknownMembers unknown);

template <class T>
std::string ToJson(const T& record, JsonStyle style = JsonStyle::Compact) {
    return WriteJson(FieldOf(const_cast<T&>(record)), style);
}

/// Blank text gives none, missing members keep their defaults, malformed or wrongly typed text throws JsonError.
template <class T>
std::optional<T> FromJson(std::string_view text) {
    if (IsBlank(text))
        return std::nullopt;
    T record{};
    ReadJson(text, FieldOf(record), UnknownMembers::Ignore);
    return record;
}

}  // namespace engine
