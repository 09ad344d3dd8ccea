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
    engine::LayerMask _wallLayers;  ///< a held detail may poke through these, but is let go on this side of them
    FIELDS(Holder, _holdingPoint, _wallLayers)

    void Setup(std::shared_ptr<const PlayerConfig> config) { _playerConfig = std::move(config); }
    /// Takes the detail out of the simulation and glides it into the hands.
    void Hold(Car::DetachedDetailView& detail);
    /// Forgets the detail, which stays as and where it is for its next owner.
    void StopHolding();
    void Throw();

private:
    void OnDisable() override;

    engine::Routine Snap();
    void PlaceInHands();
    void PullOutOfWalls(engine::Object& detail) const;

    engine::Ref<Car::DetachedDetailView> _takenDetail;
    std::shared_ptr<const PlayerConfig> _playerConfig;
    engine::RoutineHandle _snapRoutine;
};

}  // namespace Tavrin::Characters
