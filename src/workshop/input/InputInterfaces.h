#pragma once

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "workshop/player/commands/IInputCommand.h"

namespace Tavrin::Input {

/// The controls of one player mode.
class IInput {
public:
    virtual ~IInput() = default;

    virtual void Enable() = 0;
    /// Harmless when it is disabled already.
    virtual void Disable() = 0;
};

/// On foot.
class IFPSInput : public IInput {
public:
    engine::Event<engine::Vec2> MoveInputReceived;      ///< x sideways, y forwards
    engine::Event<engine::Vec2> RotationInputReceived;  ///< x turns right, y looks down
    engine::Event<> CrouchInputReceived;
    engine::Event<> InteractInputReceived;
    engine::Event<> AltInteractInputReceived;

    /// Tells the controls what their two buttons do now.
    virtual void ApplyCommands(const IInputCommand& mainInteraction, const IInputCommand& altInteraction) = 0;
};

/// In the car, beside the vehicle's own pedals and steering.
class ICarInput : public IInput {
public:
    engine::Event<> ExitModeReceived;
    engine::Event<> ChangeCameraReceived;
    engine::Event<engine::Vec2> RotationReceived;

    virtual void ExitPossible(bool isPossible) = 0;
};

/// While turning screws.
class IScrewInput : public IInput {
public:
    engine::Event<engine::Vec2> PositionReceived;  ///< on the screen
    engine::Event<> ExitModeReceived;
};

/// Keeps the controls of at most one mode live.
class IGameplayInputService {
public:
    virtual ~IGameplayInputService() = default;

    virtual ICarInput& CarInput() const = 0;
    virtual IFPSInput& FPSInput() const = 0;
    virtual IScrewInput& ScrewInput() const = 0;

    virtual void SetCarInput() = 0;
    virtual void SetFPSInput() = 0;
    virtual void SetScrewInput() = 0;
    /// Leaves no mode live.
    virtual void SetMenuInput() = 0;
};

}  // namespace Tavrin::Input
