#pragma once

#include "foundation/storage/CarState.h"

#include <deque>

namespace Tavrin::Services {

/// The player's whole progress.
struct GameState {
    std::deque<Car::CarState> Cars;  ///< others edit a car in place, so adding one must not move the rest
    std::string ActiveCarId;
    int Money = 0;
    FIELDS(GameState, Cars, ActiveCarId, Money)
};

}  // namespace Tavrin::Services
