#pragma once

#include "engine/scene/Object.h"

namespace Tavrin::Quests {

/// A named place that a quest can lead to.
class QuestTarget : public engine::Component {
public:
    std::string Id;
    engine::Ref<engine::Object> _markerPoint;  ///< its own object when not set
    FIELDS(QuestTarget, Id, _markerPoint)

    engine::Object& MarkerTransform() const { return _markerPoint ? *_markerPoint : Owner(); }
};

}  // namespace Tavrin::Quests
