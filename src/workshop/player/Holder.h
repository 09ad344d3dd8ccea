#pragma once

#include "engine/scene/Object.h"
#include "workshop/player/PlayerConfig.h"

namespace Tavrin::Car {
class DetachedDetailView;
}

namespace Tavrin::Characters {

/// Carries one loose detail in front of the player.
class Holder : public engine::Component {
public:
    engine::Ref<engine::Object> _holdingPoint;
    engine::LayerMask _wallLayers;  ///< a held detail keeps out of these, and is let go on this side of them
    FIELDS(Holder, _holdingPoint, _wallLayers)

    void Setup(std::shared_ptr<const PlayerConfig> config) { _playerConfig = std::move(config); }
    /// Takes the detail out of the simulation and glides it into the hands.
    void Hold(Car::DetachedDetailView& detail);
    /// Forgets the detail, which stays as and where it is for its next owner.
    void StopHolding();
    void Throw();

private:
    void OnDisable() override;
    void OnLateFrame() override;

    engine::Routine Snap();
    void PlaceInHands();
    void PullOutOfWalls(engine::Object& detail) const;
    void MeasureTakenDetail();
    /// Brings the hands nearer to the eyes while the detail would sink into a wall, the floor or a bench.
    void KeepOutOfSolids();

    engine::Ref<Car::DetachedDetailView> _takenDetail;
    std::shared_ptr<const PlayerConfig> _playerConfig;
    engine::RoutineHandle _snapRoutine;
    std::optional<engine::Vec3> _handsRest;  ///< where the holding point sits when nothing is in the way
    engine::Vec3 _takenCentre;               ///< the middle of the carried detail, in its own space
    float _takenRadius = 0;                  ///< metres
};

}  // namespace Tavrin::Characters
