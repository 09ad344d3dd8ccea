#pragma once

#include "engine/render/Camera.h"
#include "engine/ui/Markers.h"

namespace Tavrin::Characters {

/// Tells the navigation markers what stands for the player now. Whatever is missing is left as it was.
inline void HandOverMarkers(engine::Camera* camera, engine::Object* player) {
    engine::ui::MarkerSystem* markers = engine::ui::MarkerSystem::Instance();
    if (markers && camera)
        markers->playerCamera = camera;
    if (markers && player)
        markers->player = player;
}

}  // namespace Tavrin::Characters
