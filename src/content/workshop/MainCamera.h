#pragma once

#include "content/GameLayers.h"
#include "content/PlayersOptions.h"
#include "engine/audio/AudioListener.h"
#include "engine/render/Camera.h"

namespace Tavrin::Content {

/// Makes the object the player's eyes and ears for as long as it is active.
inline engine::Camera& MakeMainCamera(engine::Object& object) {
    object.SetTag(engine::Camera::MainTag);
    object.Add<engine::AudioListener>();
    auto& camera = TakeThePlayersOptions(object.Add<engine::Camera>());
    camera.cullingMask = ~engine::LayerMask::Of(GameLayers::Minimap);
    return camera;
}

}  // namespace Tavrin::Content
