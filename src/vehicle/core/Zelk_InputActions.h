#pragma once

#include "engine/scene/Resources.h"

namespace engine {
class InputActionAsset;
}

/// Holds the actions of the vehicle controls. There is no run-time copy: rebinding acts on these.
struct Zelk_InputActions : engine::Asset {
    std::shared_ptr<engine::InputActionAsset> inputActions;

    /// The stored asset; none when it is missing.
    static Zelk_InputActions* Instance() {
        return engine::Resources::Load<Zelk_InputActions>("Zelk_InputActions").get();
    }
};
