/*
 * Looks a field up by name among those that a component's class lists, through its field visitor.
 */
#include "engine/scene/ComponentFields.h"

#include "engine/scene/World.h"

namespace engine {

bool HasField(Component& component, std::string_view name) {
    bool found = false;
    World::TypeOf(component).visitFields(component, [&](std::string_view listed, Field) { found |= listed == name; });
    return found;
}

}  // namespace engine
