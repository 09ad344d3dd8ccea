#pragma once

#include "driving_modes/core/Pelto_Fwd.h"
#include "engine/scene/Object.h"

namespace Tavrin::Races {

/// Stands a barrier beyond each sharp corner of the current race's path, from the end of its countdown to the end of
/// the mission. Its object must stay active.
class RaceBarriers : public engine::Component {
public:
    float _angleThreshold = 40;  ///< degrees by which the path must turn
    float _barrierDistance = 8;  ///< metres straight on from the corner
    engine::Vec3 _barrierOffset{0, -2.3f, 0};
    engine::Ref<engine::Object> _barrierTemplate;  ///< its z axis points the way on
    FIELDS(RaceBarriers, _angleThreshold, _barrierDistance, _barrierOffset, _barrierTemplate)

    /// Takes the path as closed, so the two ends of an open one may count as corners.
    void PlaceBarriers(const Zelk_AIWaypointsContainer& path);
    void ClearBarriers();
    const std::vector<engine::Ref<engine::Object>>& SpawnedBarriers() const { return _spawnedBarriers; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void TryPlaceBarriers();
    void PlaceAtCorner(engine::Vec3 before, engine::Vec3 corner, engine::Vec3 after);

    std::vector<engine::Ref<engine::Object>> _spawnedBarriers;
};

}  // namespace Tavrin::Races
