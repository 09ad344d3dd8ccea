/*
 * Registers the services of the scene in the container and chooses the on-foot input for the
 * device. Objects that exist already are bound by instance or scene lookup, others by type, some
 * with their dependencies named, and a few through factories. Two factories read this installer's
 * fields, so those must be set and the installer alive when they run.
 */
#include "gameplay/CoreInstaller.h"

#include "engine/core/Application.h"
#include "quests/engine/QuestManager.h"
#include "quests/taxi/TaxiManager.h"
#include "workshop/assembly/CarConstructorService.h"
#include "workshop/assembly/CarConstructorVisualisationService.h"
#include "workshop/assembly/CarController.h"
#include "workshop/car/CarData.h"
#include "workshop/hud/InformationConsoleController.h"
#include "workshop/hud/TextConsoleWidget.h"
#include "workshop/input/GameplayInputService.h"
#include "workshop/player/LineHelper.h"
#include "workshop/player/RayCastParsedData.h"

using namespace engine;

namespace Tavrin::Game {

using namespace Car;
using namespace Characters;
using namespace Input;
using Services::StorageService;

void CoreInstaller::InstallBindings(Container& container) {
    container.Bind<LineHelper>().FromInstance(_playerView->LineHelper);
    container.Bind<UICarTouchInputCustomPanel, ICarInput>().FromScene();
    container.Bind<Quests::TaxiManager>().FromScene();
    // Inactive objects are searched too, so a taxi manager that is switched off is still found.
    container.BindAs<Quests::TaxiModeSwitch, ITaxiMode>().FromFactory(
        [] { return std::make_shared<Quests::TaxiModeSwitch>(Scene::Find<Quests::TaxiManager>(Inactive::Include)); });
    container.Bind<Quests::QuestManager>().FromScene();
    container.Bind<StorageService>();
    container.Bind<RayCastParsedData, IRayCastParsedDataReadOnly>();
    container.Bind<CarData>();
    // Both named dependencies are bound further down, so this service must not be resolved before
    // those bindings exist.
    container.Bind<CarController, ICarController>().From<IGameplayInputService, RayCastConfig>();
    container.BindAs<CarConstructorService, ICarConstructorService>().From<StorageService>();
    container.BindAs<CarConstructorVisualisationService, ICarConstructorVisualisationService>()
        .From<RayCastParsedData>();
    container.Bind<UI::InformationConsoleController, UI::ITextConsoleController>().FromFactory(
        [this] { return std::make_shared<UI::InformationConsoleController>(*_fpsHud->TextConsoleTip); });
    container.Bind<GameplayInputService, IGameplayInputService>().FromFactory(
        [this] { return std::make_shared<GameplayInputService>(MakeOnFootInput(), *_screwInput, *_carInput); });
    container.Bind<UI::ScrewDetailIconWidget>().FromInstance(_screwWidget);
    // Bound as a bare pointer, while _raycastConfig holds a share in the object's ownership.
    container.Bind<RayCastConfig>().FromInstance(_raycastConfig.get());
}

// A call without touch input replaces _keys and _keysAndPanel, so a reference answered by an
// earlier such call is no longer valid.
IFPSInput& CoreInstaller::MakeOnFootInput() {
    if (Application::touchInput)
        return *_uiInput;
    // The panel comes last, so that it frees the cursor which the keys confine.
    _keys = std::make_unique<KeyboardMouseGameInput>();
    _keysAndPanel = std::make_unique<GameplayInput>(std::vector<Ref<IFPSInput>>{_keys.get(), _uiInput});
    return *_keysAndPanel;
}

}  // namespace Tavrin::Game
