#pragma once

// The three modes of using the car: getting in, driving, getting out.

#include "foundation/states/StateBase.h"
#include "workshop/assembly/ICarController.h"
#include "workshop/input/InputInterfaces.h"

namespace Tavrin::UI {
class TextConsoleWidget;
}

namespace Tavrin::Characters {

class PlayerView;

/// Watches from outside as the door shuts, and then starts driving.
class GetInCarState : public ::Infrastructure::StateBase {
public:
    GetInCarState(::Infrastructure::IStateMachine& stateMachine, Input::IGameplayInputService& inputService,
                  Car::ICarController& carController)
        : StateBase(stateMachine), _inputService(inputService), _carController(carController) {}

    void Enter() override;

private:
    engine::Ref<Input::IGameplayInputService> _inputService;
    engine::Ref<Car::ICarController> _carController;
};

/// The car belongs to the vehicle simulation, and the player's object rides along.
class DrivingState : public ::Infrastructure::StateBase {
public:
    DrivingState(::Infrastructure::IStateMachine& stateMachine, Input::IGameplayInputService& inputService,
                 Car::ICarController& carController, PlayerView& playerView, UI::TextConsoleWidget& tipWidget);

    void Enter() override;
    void Exit() override;

private:
    void OnExitRequested();
    void StandPlayerUp() const;

    engine::Ref<Input::IGameplayInputService> _inputService;
    engine::Ref<Car::ICarController> _carController;
    engine::Ref<PlayerView> _playerView;
    engine::Ref<UI::TextConsoleWidget> _tipWidget;
    engine::Ref<Car::CarView> _car;
};

/// Watches as the door opens, and then puts the player back on foot.
class GetOutCarState : public ::Infrastructure::StateBase {
public:
    GetOutCarState(::Infrastructure::IStateMachine& stateMachine, Car::ICarController& carController)
        : StateBase(stateMachine), _carController(carController) {}

    void Enter() override;

private:
    engine::Ref<Car::ICarController> _carController;
};

}  // namespace Tavrin::Characters
