#pragma once

#include "engine/scene/Object.h"

namespace engine {
class LineRenderer;
}

namespace Tavrin::Characters {

class PlayerData;

/// Draws the guide line from the held detail to its slot. It starts where it comes clear of the detail as the player
/// sees it, so that it never crosses the detail in their hands.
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
    engine::Ref<engine::Object> _held;
    engine::Ref<PlayerData> _playerData;
};

}  // namespace Tavrin::Characters
