#pragma once

#include "engine/core/Ref.h"

namespace Tavrin::Game {

/// The taxi job as the controls in the car see it.
class ITaxiMode : public engine::Tracked {
public:
    virtual bool IsTaxiMode() const = 0;
    virtual void EnterTaxiMode() = 0;
    /// Not silent: the player is told that the job has ended.
    virtual void ExitTaxiMode() = 0;
};

}  // namespace Tavrin::Game
