#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// Whether the component's class lists a field of that name, of any type.
bool HasField(Component& component, std::string_view name);

}  // namespace engine
