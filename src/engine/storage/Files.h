#pragma once

#include <optional>
#include <string>

namespace engine {

/// None when the file is missing or cannot be read to its end.
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace engine
