#pragma once

#include "engine/scene/Object.h"

#include <memory>

namespace engine {
class Camera;
}

namespace Tavrin::Characters {

class Holder;
class LineHelper;
class Mover;
class PlayerData;
class RayCaster;
class RayCastParsedData;
class TriggerDetector;
struct PlayerConfig;
struct RayCastConfig;

/// The root of the on-foot player. Its object is inactive while the player drives or looks at a menu.
class PlayerView : public engine::Component {
public:
    engine::Ref<Characters::Mover> Mover;
    engine::Ref<Characters::Holder> Holder;
    engine::Ref<Characters::LineHelper> LineHelper;
    engine::Ref<Characters::TriggerDetector> TriggerDetector;
    engine::Ref<Characters::RayCaster> RayCaster;
    FIELDS(PlayerView, Mover, Holder, LineHelper, TriggerDetector, RayCaster)

    void Setup(const std::shared_ptr<const PlayerConfig>& playerConfig, PlayerData& playerData,
               std::shared_ptr<const RayCastConfig> rayCastConfig, RayCastParsedData& rayCastParsedData);
};

/// The first camera on or below the object that is switched on, or none.
engine::Camera* LiveCameraIn(const engine::Object& root);

}  // namespace Tavrin::Characters
