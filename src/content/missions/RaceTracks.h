#pragma once

#include "content/vehicles/ComputerCar.h"
#include "driving_modes/missions/APelto_Vehicle.h"

namespace Tavrin::Races::Routes {
struct RaceRouteConfig;
}

namespace Tavrin::Content {

/// Whom the player races.
struct Opponents {
    struct Car {
        Models::CarKind kind = Models::CarKind::Coupe;
        engine::Color paint;
        FIELDS(Car, kind, paint)
    };

    float topSpeed = 70;  ///< km/h
    std::vector<Car> cars;
    FIELDS(Opponents, topSpeed, cars)
};

/// What a scene's races share: the town's roads as route segments, their graph, and the barriers.
class RaceTracks {
public:
    RaceTracks();

    /// Gives a race its racers, with their headlights on at `night`, and a new route through the town for each of its
    /// starts.
    void Equip(Pelto_MissionObjective_Race& race, const Opponents& opponents,
               Pelto_MissionObjectivePosition& playerStart, Pelto_MissionObjectivePosition& enemyStart,
               bool night) const;

private:
    engine::Object& _root;
    std::shared_ptr<Races::Routes::RaceRouteConfig> _graph;
};

/// Makes `root` a computer car that takes part in races.
APelto_Vehicle& BuildRacer(engine::Object& root, const ComputerCarDescription& description);

}  // namespace Tavrin::Content
