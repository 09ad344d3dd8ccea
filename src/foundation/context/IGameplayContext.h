#pragma once

#include "engine/scene/Object.h"

namespace Tavrin::Car {
class CarView;
}
namespace Tavrin::Characters {
class PlayerView;
}

namespace Tavrin::Game {

/// What quests and the market ask about the running gameplay scene. Every look-up may answer none.
class IGameplayContext : public engine::Tracked {
public:
    virtual Characters::PlayerView* Player() const = 0;
    virtual Car::CarView* ActiveCar() const = 0;
    virtual engine::Object* ActiveCarTrunk() const = 0;
    virtual bool IsInCar() const = 0;
    /// The vehicle while the player drives, else the player.
    virtual engine::Object* GetSubjectTransform() const = 0;
    virtual engine::Object* ResolveQuestTarget(std::string_view targetId) = 0;

    /// Raised only when the active car is another object than before.
    engine::Event<Car::CarView*> ActiveCarChanged;
};

}  // namespace Tavrin::Game
