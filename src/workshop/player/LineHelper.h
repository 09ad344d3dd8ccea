#pragma once

#include "engine/scene/Object.h"

namespace engine {
class LineRenderer;
}

namespace Tavrin::Characters {

class PlayerData;

/// Draws the guide line from the held detail to its slot.
class LineHelper : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> _lineRenderer;
    FIELDS(LineHelper, _lineRenderer)

    void Setup(PlayerData& playerData);
    /// Throws without a target, or when the hands are empty.
    void Show(engine::Object* target);
    void Hide();

private:
    void OnLateFrame() override { FollowEnds(); }

    void FollowEnds();

    engine::Ref<engine::Object> _targetTransform;
    engine::Ref<engine::Object> _startTransform;
    engine::Ref<PlayerData> _playerData;
};

}  // namespace Tavrin::Characters
