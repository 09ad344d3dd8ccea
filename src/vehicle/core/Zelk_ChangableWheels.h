#pragma once

#include "engine/scene/Resources.h"

/// The wheel models that customization picks from, by index.
struct Zelk_ChangableWheels : engine::Asset {
    struct ChangableWheels {
        engine::Ref<engine::Object> wheel;  ///< a template
    };

    std::vector<ChangableWheels> wheels;

    /// The stored asset; none when it is missing.
    static Zelk_ChangableWheels* Instance() {
        return engine::Resources::Load<Zelk_ChangableWheels>("Zelk_ChangableWheels").get();
    }
};
