#pragma once

#include "engine/scene/Object.h"

namespace Tavrin::Characters {

/// Marks something that the player steers, and names the part of it that turns with the look.
class ControllableView : public engine::Component {
public:
    engine::Ref<engine::Object> RotationTarget;
    FIELDS(ControllableView, RotationTarget)
};

}  // namespace Tavrin::Characters
