#pragma once

#include "engine/render/Material.h"
#include "engine/render/Outline.h"
#include "engine/scene/Resources.h"

namespace Tavrin::Car {

/// The looks that a slot can take.
struct HighlightConfiguration : engine::Asset {
    engine::OutlineProfile Possible;    ///< the ghost that accepts the held detail
    engine::OutlineProfile Impossible;  ///< a missing parent
    engine::OutlineProfile Target;      ///< the slot that a refusal is about
    engine::OutlineProfile Alarm;       ///< an installed child that is in the way
    engine::OutlineProfile Hover;       ///< the ghost under the crosshair
    std::shared_ptr<engine::Material> HoverMaterial;
    std::shared_ptr<engine::Material> PossibleMaterial;
    FIELDS(HighlightConfiguration, Possible, Impossible, Target, Alarm, Hover)
};

}  // namespace Tavrin::Car
