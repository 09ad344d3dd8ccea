/*
 * Declares the component that owns the player's side of the gameplay scene. Public fields hold
 * what the scene's author assigns, Inject fills the service references, and one initialisation run
 * builds the controllers and the context from both. The order of the private members matters,
 * because it decides which of them are destroyed first.
 */
#pragma once

#include "foundation/boot/EntryPoint.h"
#include "foundation/states/StateMachine.h"
#include "foundation/storage/CarStateConfig.h"
#include "foundation/storage/StorageService.h"
#include "gameplay/GameplayContext.h"
#include "quests/hud/QuestHud.h"
#include "quests/market/MarketMenuView.h"
#include "workshop/assembly/CarMetaData.h"
#include "workshop/assembly/HighlightConfiguration.h"
#include "workshop/assembly/ICarConstructorService.h"
#include "workshop/assembly/ICarController.h"
#include "workshop/car/CameraRotator.h"
#include "workshop/car/CarData.h"
#include "workshop/hud/FPSInputVisualChangerController.h"
#include "workshop/hud/FpsHudView.h"
#include "workshop/hud/InformationConsoleController.h"
#include "workshop/hud/LookAtTipVM.h"
#include "workshop/input/UIButton.h"
#include "workshop/input/UICarTouchInputCustomPanel.h"
#include "workshop/player/FirstPersonController.h"
#include "workshop/player/RayCastConfig.h"

namespace Tavrin::Game {

/// The gameplay scene's composition root. It loads the saved game and builds the player's controllers, the player's
/// modes and the car, once and in a fixed order.
class GameplayEntryPoint : public EntryPoint {
public:
    static constexpr int ExecutionOrder = 10000;  ///< all that it wires has been created by then

    std::shared_ptr<Characters::PlayerConfig> _playerConfig;
    std::shared_ptr<Car::HighlightConfiguration> _highlightConfiguration;
    std::shared_ptr<Car::CarMetaData> _carData;
    std::shared_ptr<Car::CarRotationConfig> _carRotateConfig;
    std::shared_ptr<Car::CarStateConfig> _carStateConfig;
    std::shared_ptr<Characters::RayCastConfig> _raycastConfig;
    engine::Ref<Characters::PlayerView> _playerView;
    engine::Ref<UI::FpsHudView> _fpsHud;
    engine::Ref<UI::MarketMenu::MarketMenuView> _marketMenu;
    engine::Ref<UI::Quests::QuestUIController> _questUI;
    engine::Ref<Quests::QuestManager> _questManager;  ///< optional
    // Dereferenced by the first step of the initialisation, so it must be assigned.
    engine::Ref<Car::CarView> _carView;
    engine::Ref<engine::Object> _detachedDetailsContainer;
    engine::Ref<Input::UIButton> _assembleButton;                        ///< optional
    std::vector<engine::Ref<Car::DetachedDetailView>> _preparedDetails;  ///< loose details placed by hand
    FIELDS(GameplayEntryPoint, _playerConfig, _highlightConfiguration, _carData, _carRotateConfig, _carStateConfig,
           _raycastConfig, _playerView, _fpsHud, _marketMenu, _questUI, _questManager, _carView,
           _detachedDetailsContainer, _assembleButton, _preparedDetails)

    void Inject(engine::Container& services) override;
    void Init(DI::DIContainer& parentContainer) override;

    // Both are there once the initialisation has run.
    ::Infrastructure::IStateMachine& PlayerModes() { return _stateMachine; }
    // Null until BuildPlayerControllers has run, and again after OnDestroy.
    const Characters::FirstPersonController* PlayerController() const { return _playerController.get(); }
    Characters::IPlayerDataReadOnly& PlayerState() { return _playerData; }

private:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    engine::Task<> InitializeOnceAsync();
    engine::Task<> InitializeCoreAsync();
    engine::Task<> InitServices();
    engine::Task<> WaitForFrameHub();
    void LoadSavedGame();
    void SetUpHighlights() const;
    // Needs the CentralUpdater instance, the injected services and the player view.
    void BuildPlayerControllers();
    InputCommandMap GetInputCommands();
    // Run twice: before the modes are registered, and again after the car is initialised.
    void SetActiveCarInContext();
    void RegisterPlayerModes();
    void InitQuestHud();
    // Needs LoadSavedGame to have run; may return null, and may change the storage's active car
    // id.
    Car::CarState* ChooseActiveCar();

    // Null until Inject; LoadSavedGame gives it to RuntimeServices as well.
    std::shared_ptr<Services::StorageService> _storageService;
    engine::Ref<Car::ICarConstructorService> _carConstructorService;
    engine::Ref<Characters::RayCastParsedData> _rayCastParsedData;
    engine::Ref<UI::ITextConsoleController> _informationalConsoleController;
    engine::Ref<Input::IGameplayInputService> _gameplayInputService;
    engine::Ref<Input::UICarTouchInputCustomPanel> _carInput;
    engine::Ref<Car::CarData> _carDataInject;
    engine::Ref<Car::ICarController> _carController;

    // Declared ahead of the controllers below because they are handed it; members are destroyed in
    // reverse order, so it outlives them.
    Characters::PlayerData _playerData;
    ::Infrastructure::StateMachine _stateMachine;
    // Handed by reference to _playerController and _inputVisualController, and therefore declared
    // before both.
    std::unique_ptr<Characters::LookAtStateMachine> _lookAtStateMachine;
    std::unique_ptr<UI::LookAtTipVM> _lookAtTipVm;
    std::unique_ptr<Characters::FirstPersonController> _playerController;
    std::unique_ptr<UI::FPSInputVisualChangerController> _inputVisualController;
    // RuntimeServices is given the raw pointer, so OnDestroy has to withdraw it there before
    // freeing this.
    std::unique_ptr<GameplayContext> _gameplayContext;
    // Set by the first InitializeOnceAsync and never reset, so the initialisation cannot run twice
    // on one object.
    bool _initStarted = false;
    // Kept so that a second caller awaits the same run.
    engine::Task<> _initTask;
};

}  // namespace Tavrin::Game
