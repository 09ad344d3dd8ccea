#pragma once

#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

namespace Tavrin::Quests {

/// A named place that a quest can lead to.
class QuestTarget : public engine::Component {
public:
    std::string Id;
    engine::Ref<engine::Object> _markerPoint;  ///< an explicit point for the marker
    bool _useColliderBoundsCenter = false;     ///< aim at the middle of the object's collider
    engine::Vec3 _markerOffset;                ///< added to that middle
    FIELDS(QuestTarget, Id, _markerPoint, _useColliderBoundsCenter, _markerOffset)

    engine::Object& MarkerTransform() const;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void EnsureAnchor();

    engine::Ref<engine::Object> _runtimeAnchor;
    engine::Ref<engine::Collider> _cachedCollider;
};

}  // namespace Tavrin::Quests
