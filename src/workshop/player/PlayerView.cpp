/*
 * Passes the configs and the shared data on to the components of the on-foot player, and finds the
 * live camera in an object tree. Setup goes through the component references at once, so they have
 * to be assigned before it runs.
 */
#include "workshop/player/PlayerView.h"

#include "engine/render/Camera.h"
#include "workshop/player/Holder.h"
#include "workshop/player/LineHelper.h"
#include "workshop/player/Mover.h"
#include "workshop/player/RayCaster.h"

using namespace engine;

namespace Tavrin::Characters {

void PlayerView::Setup(const std::shared_ptr<const PlayerConfig>& playerConfig, PlayerData& playerData,
                       std::shared_ptr<const RayCastConfig> rayCastConfig, RayCastParsedData& rayCastParsedData) {
    Mover->Setup(playerConfig);
    Holder->Setup(playerConfig);
    LineHelper->Setup(playerData);
    // The pointer is moved on, so rayCastConfig is empty after this line.
    RayCaster->Setup(std::move(rayCastConfig), rayCastParsedData);
}

Camera* LiveCameraIn(const Object& root) {
    for (Camera* camera : root.GetAllInChildren<Camera>()) {
        if (camera->IsActiveAndEnabled())
            return camera;
    }
    return nullptr;
}

}  // namespace Tavrin::Characters
