#pragma once

#include "engine/core/Fields.h"

#include <string>

/// The files of the assets folder, by their path inside it. A missing or faulty one throws, naming the file.
namespace engine::AssetFiles {

std::string ReadText(std::string_view path);
void ReadFields(std::string_view path, Field field);

/// Overwrites the fields of a record or component that the JSON file names.
template <class T>
void ReadInto(std::string_view path, T& record) {
    ReadFields(path, FieldOf(record));
}

template <class T>
T Read(std::string_view path) {
    T record{};
    ReadInto(path, record);
    return record;
}

}  // namespace engine::AssetFiles
