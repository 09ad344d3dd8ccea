#pragma once

#include "engine/scene/Container.h"

namespace Pendra::Di {

/// Binds the global services into the project's container, before the first scene is loaded.
struct ProjectInstaller {
    static void InstallBindings(engine::Container& container);
};

}  // namespace Pendra::Di
