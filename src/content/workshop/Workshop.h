#pragma once

#include "content/screens/WorkshopScreens.h"
#include "content/town/Garage.h"
#include "gameplay/GameplayEntryPoint.h"
#include "workshop/car/CarView.h"
#include "workshop/player/PlayerView.h"

namespace Tavrin::Content {

/// The heart of the gameplay scene, for the rest of it to build on.
struct Workshop {
    Car::CarView& car;
    Characters::PlayerView& player;
    WorkshopScreens screens;
    Game::GameplayEntryPoint& entryPoint;
};

/// The car, its loose details, the player and their controls, in the heated garage, with the scene's installer and
/// entry point.
Workshop AddWorkshop(const Town::Garage& garage);

}  // namespace Tavrin::Content
