/*
 * Starts the gameplay scene and takes it down again. Inject supplies the services that the
 * initialisation dereferences; Init and OnCreate then both ask for that initialisation, which runs
 * once as a coroutine. It waits for the CentralUpdater, loads the save, builds the player's
 * controllers and modes, and only then sets up the active car, so later steps rely on members that
 * earlier ones have filled. The gameplay context is published through RuntimeServices along the
 * way and withdrawn in OnDestroy, which disposes of the controllers in the reverse of the order
 * they were built.
 */
#include "gameplay/GameplayEntryPoint.h"

#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/core/Pelto_Player.h"
#include "engine/core/Application.h"
#include "engine/scene/Container.h"
#include "foundation/context/RuntimeServices.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/damage/Zelk_Damage.h"
#include "workshop/assembly/CarTrunk.h"
#include "workshop/assembly/DetachedCarDetailsGenerator.h"
#include "workshop/assembly/InstalledDetail.h"
#include "workshop/car/CarDataUpdater.h"
#include "workshop/car/CarView.h"
#include "workshop/hud/TextTipWidget.h"
#include "workshop/player/PlayerView.h"
#include "workshop/player/commands/CarryCommands.h"
#include "workshop/player/commands/UseCommands.h"
#include "workshop/player/states/CarStates.h"
#include "workshop/player/states/FPSState.h"
#include "workshop/player/states/NPCInteractionState.h"
#include "workshop/player/states/ScrewingState.h"

using namespace engine;

namespace Tavrin::Game {

using namespace Characters;
using Services::RuntimeServices;
using Tavrin::Infrastructure::CentralUpdater;

namespace {

constexpr int FrameRate = 30;
constexpr float FrameHubTimeout = 10;  ///< unscaled seconds

// Dispose runs while the object is still owned, then the pointer is emptied, so a controller that
// was never built or is already gone is skipped.
template <class Controller>
void DisposeOf(std::unique_ptr<Controller>& controller) {
    if (controller)
        controller->Dispose();
    controller.reset();
}

/// The workshop's car is the player's own: crashes leave it whole. Repair and stored damage still work on it.
void SpareTheCar(const Car::CarView& car) {
    Zelk_Damage* damage = car.Controller ? car.Controller->Owner().Get<Zelk_Damage>() : nullptr;
    if (!damage)
        return;
    damage->meshDeformation = false;
    damage->wheelDamage = false;
    damage->partDamage = false;
    damage->lightDamage = false;
    damage->recalculateNormals = false;
    damage->recalculateBounds = false;
}

// Makes the workshop's car the vehicle of the driving modes. Without a controller, a Pelto_Player
// on its owner or a manager, the manager's player stays as it was.
void HandOverToDrivingModes(const Car::CarView& car) {
    auto* status = car.Controller ? car.Controller->Owner().Get<Pelto_Player>() : nullptr;
    Pelto_GameplayManager* drivingModes = Pelto_GameplayManager::Instance();
    if (status && drivingModes)
        drivingModes->player = status;
}

}  // namespace

void GameplayEntryPoint::Inject(Container& services) {
    _storageService = services.Share<Services::StorageService>();
    services.Fill(_carConstructorService, _rayCastParsedData, _informationalConsoleController, _gameplayInputService,
                  _carInput, _carDataInject, _carController);
}

void GameplayEntryPoint::Init(DI::DIContainer& /*parentContainer*/) {
    InitializeOnceAsync();
}

void GameplayEntryPoint::OnCreate() {
    Application::targetFrameRate = FrameRate;
    InitializeOnceAsync();
}

void GameplayEntryPoint::OnApplicationPause(bool paused) {
    if (paused && _storageService)
        _storageService->ForceSave();
}

void GameplayEntryPoint::OnDestroy() {
    // The click handler captures this, so it has to go before the object does.
    if (_assembleButton)
        _assembleButton->ButtonClickOutputEvent.RemoveAll(this);
    DisposeOf(_inputVisualController);
    DisposeOf(_playerController);
    DisposeOf(_lookAtTipVm);
    // Clears the shared pointer before the context is freed, but only when it is still this
    // scene's, so a context registered by someone else stays in place.
    if (RuntimeServices::Gameplay() == _gameplayContext.get())
        RuntimeServices::SetGameplay(nullptr);
    _gameplayContext.reset();
    if (auto* disposable = dynamic_cast<Disposable*>(_carController.Get()))
        disposable->Dispose();
}

Task<> GameplayEntryPoint::InitializeOnceAsync() {
    // exchange returns the old flag: the first caller gets false and starts the work, a later one
    // gets true and just awaits the stored task.
    if (!std::exchange(_initStarted, true))
        _initTask = InitializeCoreAsync();
    co_await _initTask;
}

Task<> GameplayEntryPoint::InitializeCoreAsync() {
    _carView->Init(_carRotateConfig);
    co_await InitServices();
    // Connected only after InitServices has finished, so a click cannot ask for assembly before
    // InitCar has run.
    if (_assembleButton)
        _assembleButton->ButtonClickOutputEvent.Add(this, [this] { _carController->AssembleCar(); });
}

Task<> GameplayEntryPoint::InitServices() {
    // Comes first because BuildPlayerControllers dereferences CentralUpdater::Instance().
    co_await WaitForFrameHub();
    LoadSavedGame();
    _carView->DataUpdater->Setup(*_carDataInject);
    _playerView->Setup(_playerConfig, _playerData, _raycastConfig, *_rayCastParsedData);
    SetUpHighlights();
    BuildPlayerControllers();
    if (_marketMenu)
        _marketMenu->Init(_stateMachine, _storageService.get(), RuntimeServices::Gameplay());
    SetActiveCarInContext();
    RegisterPlayerModes();
    _stateMachine.SetState<FPSState>();
    InitQuestHud();

    _carController->InitCar(ChooseActiveCar(), *_carView);
    // Looks the trunk up again after InitCar; the car view is the one already set, so the context
    // raises no change event.
    SetActiveCarInContext();
    SpareTheCar(*_carView);
    HandOverToDrivingModes(*_carView);
    _inputVisualController = std::make_unique<UI::FPSInputVisualChangerController>(*_lookAtStateMachine, *_fpsHud);
    Car::DetachedCarDetailsGenerator(_carData, *_carConstructorService, *_detachedDetailsContainer, _preparedDetails)
        .GenerateDetails();
}

Task<> GameplayEntryPoint::WaitForFrameHub() {
    // Unscaled time keeps the timeout running even when the game's time scale is zero. At 30
    // frames a second the 10 seconds are about 300 waits; an updater that is already there costs
    // none.
    for (float elapsed = 0; !CentralUpdater::Instance() && elapsed < FrameHubTimeout; elapsed += Time::UnscaledDelta())
        co_await NextFrame();
    if (CentralUpdater::Instance())
        co_return;
    Log::Error("[GameplayEntryPoint] CentralUpdater.Instance is null after timeout! Creating fallback...");
    if (!Scene::Find<CentralUpdater>())
        Object::Create("CentralUpdater_Fallback").Add<CentralUpdater>();
}

void GameplayEntryPoint::LoadSavedGame() {
    // Initialised before it is published, so users of RuntimeServices do not get this storage
    // ahead of its Init.
    _storageService->Init(_carStateConfig->GetCarState());
    RuntimeServices::SetStorage(_storageService);
}

void GameplayEntryPoint::SetUpHighlights() const {
    if (!_carView) {
        Log::Error("GameplayEntryPoint: CarView or CarView.Details is null. Can't setup highlight.");
        return;
    }
    for (std::size_t index = 0; index < _carView->Details.size(); ++index) {
        if (Car::InstalledDetail* slot = _carView->Details[index])
            slot->_config = _highlightConfiguration;
        else
            Log::Warning(Format("{0}: CarView.Details[{1}] is null. Highlight setup skipped.", ClassName(), index));
    }
}

// Built in order of dependency: FirstPersonController is handed the look-at machine and the tip by
// reference, so both must exist first and outlive it.
void GameplayEntryPoint::BuildPlayerControllers() {
    _lookAtStateMachine = std::make_unique<LookAtStateMachine>(*_rayCastParsedData, _playerData, GetInputCommands(),
                                                               *_carConstructorService, _playerConfig);
    _lookAtTipVm = std::make_unique<UI::LookAtTipVM>(_playerData, *_rayCastParsedData, *_fpsHud->TextTipWidget,
                                                     *Ref(CentralUpdater::Instance()));
    _playerController = std::make_unique<FirstPersonController>(*_playerView, _gameplayInputService->FPSInput(),
                                                                _playerData, *_lookAtStateMachine, *_lookAtTipVm);
}

InputCommandMap GameplayEntryPoint::GetInputCommands() {
    const Hands hands{_playerView->Holder, _playerData.HoldedDetail(), _carController, _playerView->RayCaster};
    RayCastParsedData& seen = *_rayCastParsedData;
    const std::shared_ptr<IInputCommand> commands[] = {
        std::make_shared<EmptyCommand>(),
        std::make_shared<DropCommand>(hands),
        std::make_shared<GrabCommand>(hands, seen.CastedDetachedDetail()),
        std::make_shared<InstallCommand>(hands),
        std::make_shared<OpenCloseCommand>(seen.CastedInteractiveObject()),
        std::make_shared<OpenBoxCommand>(hands),
        std::make_shared<UninstallCommand>(hands, seen.CastedInstalledDetail(),
                                           std::make_unique<Car::CarFactory>(std::vector{_carData})),
        std::make_shared<EnterDriveStateCommand>(_stateMachine, *_carController, *_informationalConsoleController),
        std::make_shared<EnterScrewStateCommand>(_stateMachine),
        std::make_shared<NPCInteractionCommand>(_stateMachine, seen.CastedInteractiveObject()),
    };
    InputCommandMap map;
    // Keyed by the command's own Type(); if two commands report the same type, the one later in
    // the array wins.
    for (const std::shared_ptr<IInputCommand>& command : commands)
        map[command->Type()] = command;
    return map;
}

void GameplayEntryPoint::SetActiveCarInContext() {
    const Car::CarTrunk* trunk = _carView ? _carView->Owner().Get<Car::CarTrunk>() : nullptr;
    Object* trunkObject = trunk ? &trunk->Owner() : nullptr;
    // The first call creates and publishes the context; later ones update it in place, so the
    // pointer held by RuntimeServices stays valid.
    if (_gameplayContext) {
        _gameplayContext->SetActiveCar(_carView, trunkObject);
        return;
    }
    _gameplayContext = std::make_unique<GameplayContext>(_playerView, _carView, trunkObject);
    RuntimeServices::SetGameplay(_gameplayContext.get());
}

void GameplayEntryPoint::RegisterPlayerModes() {
    Input::IGameplayInputService& input = *_gameplayInputService;
    _stateMachine
        .RegisterState(
            std::make_shared<DrivingState>(_stateMachine, input, *_carController, *_playerView, _carInput->TipWidget()))
        .RegisterState(
            std::make_shared<ScrewingState>(input, *_carConstructorService, _stateMachine, *_rayCastParsedData))
        .RegisterState(std::make_shared<FPSState>(_stateMachine, input, *_playerView, *_fpsHud))
        .RegisterState(std::make_shared<GetInCarState>(_stateMachine, input, *_carController))
        .RegisterState(std::make_shared<GetOutCarState>(_stateMachine, *_carController))
        .RegisterState(std::make_shared<NPCInteractionState>(_stateMachine, input, *_fpsHud, *_playerView));
}

void GameplayEntryPoint::InitQuestHud() {
    // The authored reference wins, and the scene is searched only when it is empty. If the quest
    // UI or the manager is lacking, the HUD is left uninitialised.
    Quests::QuestManager* questManager = _questManager ? _questManager.Get() : Scene::Find<Quests::QuestManager>();
    if (_questUI && questManager)
        _questUI->Init(_stateMachine, questManager);
}

/// The saved game's active car, fitted to its configuration; failing that the configured one, which is added when the
/// save lacks it too.
Car::CarState* GameplayEntryPoint::ChooseActiveCar() {
    Car::CarState* active = _storageService->GetCarState(_storageService->GetActiveCarId());
    // Example: the save names car A as active but holds no such car, and the configuration's ID is
    // B. Car B is added if the save lacks it, becomes the active id, and is read back from the
    // storage.
    if (!active) {
        if (!_storageService->GetCarState(_carStateConfig->ID))
            _storageService->TryAddCar(_carStateConfig->GetCarState());
        _storageService->SetActiveCarId(_carStateConfig->ID);
        active = _storageService->GetCarState(_carStateConfig->ID);
    }
    // Still null when the configured car could not be stored; then there is nothing to mend and
    // InitCar receives null.
    if (active)
        _carStateConfig->Mend(*active);
    return active;
}

}  // namespace Tavrin::Game
