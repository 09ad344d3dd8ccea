/*
 * Carries the player through a car ride: getting in shuts the door under an outside camera,
 * driving gives input, the markers and the active vehicle over to the car, and getting out works
 * the door again before the player walks. The first and last state move on by unscaled timers,
 * while driving lasts until an exit request is granted. The states share the car controller and
 * ask it for the current car. DrivingState keeps that car from Enter to Exit, so that it undoes
 * its work on the same one.
 */
#include "workshop/player/states/CarStates.h"

#include "foundation/localization/CommonLocales.h"
#include "foundation/localization/LocalizationService.h"
#include "foundation/quest_events/QuestEventBus.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "workshop/assembly/CarDoor.h"
#include "workshop/car/CarView.h"
#include "workshop/hud/TextConsoleWidget.h"
#include "workshop/input/ZelkMobileInputsBootstrap.h"
#include "workshop/player/Mover.h"
#include "workshop/player/PlayerView.h"
#include "workshop/player/states/FPSState.h"
#include "workshop/player/states/MarkerHandOver.h"

using namespace engine;

namespace Tavrin::Characters {
namespace {

// Unscaled seconds from the start of getting in or out.
constexpr float DoorShutsAfter = 0.5f;
// Counts from the same start as the door's delay, so driving begins one second after the door is
// worked: 1.5 - 0.5.
constexpr float DrivingStartsAfter = 1.5f;
constexpr float OnFootAfter = 0.5f;

}  // namespace

void GetInCarState::Enter() {
    StateBase::Enter();
    _carController->StartUseCar();
    Car::CarView& car = *_carController->CurrentCar();
    car.ForceThirdPersonCamera();
    car.EnableCamera(true);
    // The callback keeps the door itself, so the timer works this car's door without asking the
    // controller again.
    CallAfterUnscaled(*this, DoorShutsAfter, [door = car.DriverDoor] { door->Interact(); });
    CallAfterUnscaled(*this, DrivingStartsAfter, [this] { _stateMachine->SetState<DrivingState>(); });
}

DrivingState::DrivingState(::Infrastructure::IStateMachine& stateMachine, Input::IGameplayInputService& inputService,
                           Car::ICarController& carController, PlayerView& playerView, UI::TextConsoleWidget& tipWidget)
    : StateBase(stateMachine), _inputService(inputService), _carController(carController), _playerView(playerView),
      _tipWidget(tipWidget) {}

void DrivingState::Enter() {
    StateBase::Enter();
    _car = _carController->CurrentCar();
    _inputService->SetCarInput();
    _playerView->Owner().SetParent(_car->PlayerTransform);
    _car->StartUse();
    Zelk_SceneManager::Instance().activePlayerVehicle = _car->Controller;
    Integrations::ZelkMobileInputsBootstrap::Ensure();
    _inputService->CarInput().ExitModeReceived.Add(this, &DrivingState::OnExitRequested);
    // A car without a controller is marked by its view's object instead.
    Object& vehicle = _car->Controller ? _car->Controller->Owner() : _car->Owner();
    HandOverMarkers(Camera::Main() ? Camera::Main() : LiveCameraIn(_car->Owner()), &vehicle);
    Quests::QuestEventBus::Publish(Quests::QuestEvents::EnteredCar, _car->ID);
}

void DrivingState::Exit() {
    StateBase::Exit();
    StandPlayerUp();
    _car->StopUse();
    Zelk_SceneManager::Instance().activePlayerVehicle = nullptr;
    // Pairs with the Add in Enter; a handler left behind could answer an exit request once for
    // each earlier ride.
    _inputService->CarInput().ExitModeReceived.RemoveAll(this);
    Quests::QuestEventBus::Publish(Quests::QuestEvents::ExitedCar, _car->ID);
    HandOverMarkers(Camera::Main(), &_playerView->Owner());
    // Let go last, because the steps above still need the car and its ID.
    _car = nullptr;
}

void DrivingState::OnExitRequested() {
    // A refusal leaves the state and its subscription in place, so the player can ask again.
    if (_carController->IsDoorOpeningAvailable())
        _stateMachine->SetState<GetOutCarState>();
    else
        _tipWidget->ShowText(
            Localization::LocaleOr("Driver's door is locked", Localization::CommonLocales::CarDoorLocked));
}

void DrivingState::StandPlayerUp() const {
    Object& player = _playerView->Owner();
    player.SetParent(nullptr);
    // Keeps the heading alone: a player tilted with the car at (10, 90, 5) stands up at (0, 90,
    // 0).
    player.SetRotation(Euler(0, player.WorldEuler().y, 0));
    _playerView->Mover->ResetCameraRoll();
}

void GetOutCarState::Enter() {
    StateBase::Enter();
    _carController->CurrentCar()->DriverDoor->Interact();
    _carController->EndUseCar();
    CallAfterUnscaled(*this, OnFootAfter, [this] { _stateMachine->SetState<FPSState>(); });
}

}  // namespace Tavrin::Characters
