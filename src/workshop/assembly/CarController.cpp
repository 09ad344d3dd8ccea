/*
 * Keeps the assembly state, the car's slots in the scene and the player's chosen detail in step.
 * InitCar comes first: it hands over the state, maps the slots by ID and draws each one. After
 * that SetCurrentDetail chooses a detail and shows where it goes, and TryInstallDetail or
 * ResetCurrentDetail ends the choice. Changes reach the constructor service before the
 * visualisation service redraws the slot. A loose detail can also be parked in an installed slot
 * in place of the slot's own look. Speed samples decide when the driver may leave.
 */
#include "workshop/assembly/CarController.h"

#include "engine/render/Enclosure.h"
#include "foundation/localization/CommonLocales.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/drivetrain/Zelk_Engine.h"
#include "workshop/assembly/CarDoor.h"
#include "workshop/assembly/FurnitureBoxItem.h"
#include "workshop/assembly/InstalledDetailWithScrews.h"
#include "workshop/car/CarData.h"
#include "workshop/car/CarView.h"
#include "workshop/hud/InformationConsoleController.h"
#include "workshop/hud/ScrewDetailIconWidget.h"
#include "workshop/input/InputInterfaces.h"
#include "workshop/player/LineHelper.h"
#include "workshop/player/RayCastConfig.h"

using namespace engine;

namespace Tavrin::Car {
namespace {

constexpr float StillSpeed = 0.01f;  ///< m/s
constexpr const char* RuntimeVisualName = "__RuntimeVisual";

// Finds the container by name and makes it on first use, so later calls for the same slot get the
// same object.
Object& RuntimeVisualOf(Object& slot) {
    Object* container = slot.FindChild(RuntimeVisualName);
    return container ? *container : slot.AddChild(RuntimeVisualName);
}

// Inactive objects are included, so a part that is switched on later already has the right
// setting. Unparking passes the slot for both arguments to bring back its own look.
void ShowOnlyRenderersWithin(const Object& slot, const Object& shown) {
    for (MeshRenderer* renderer : slot.GetAllInChildren<MeshRenderer>(Inactive::Include))
        renderer->SetEnabled(renderer->Owner().IsWithin(shown));
}

/// A detail that shows in a slot is hidden along with the slot's own look, as where the shut hood covers it.
void EncloseAsIn(const Object& detail, const Object* slot) {
    // Read from the slot's own object, not its children. Without a slot, or without a renderer on
    // it, the enclosure is cleared, as a detail that leaves the car needs.
    const MeshRenderer* own = slot ? slot->Get<MeshRenderer>() : nullptr;
    for (MeshRenderer* renderer : detail.GetAllInChildren<MeshRenderer>(Inactive::Include))
        renderer->enclosedBy = own ? own->enclosedBy : nullptr;
}

}  // namespace

CarController::CarController(Input::IGameplayInputService& inputService, const Characters::RayCastConfig& rayCastConfig)
    : _input(inputService.CarInput()), _carLayerMask(Layers::Find(rayCastConfig.CarLayerString)),
      _targetLayerMask(Layers::Find(rayCastConfig.InstallTargetString)) {}

void CarController::Inject(Container& services) {
    // Must run before Initialize, which subscribes to the injected data.
    services.Fill(_constructorService, _catConstructorVisualisationService, _lineHelper, _textConsole,
                  _screwDetailIconWidget, _data, _localization);
}

void CarController::Initialize() {
    _data->Velocity.OnChanged.Add(this, &CarController::VelocityChanged);
    _input->ChangeCameraReceived.Add(this, [this] { _carView->SwitchCamera(); });
    _input->RotationReceived.Add(this, [this](Vec2 rotation) { _carView->RotateCamera(rotation); });
}

void CarController::Dispose() {
    // Null if the controller is disposed of without having been injected.
    if (_data)
        _data->Velocity.OnChanged.RemoveAll(this);
    if (_input) {
        _input->ChangeCameraReceived.RemoveAll(this);
        _input->RotationReceived.RemoveAll(this);
    }
    _carView = nullptr;
}

bool CarController::CarReady() const {
    // The assembly is asked about only when the door is open. That question throws before InitCar
    // has supplied a state.
    return _carView->DriverDoor->IsOpen() && _constructorService->CarAssembled();
}

void CarController::InitCar(CarState* constructorData, CarView& carView) {
    // The order matters: the loop below reads the new state through IsInstalled, and the
    // visualisation needs the filled slot map before it can find a slot by ID.
    _constructorService->InitState(constructorData);
    _carView = carView;
    MapSlots();
    _catConstructorVisualisationService->InitCarDetails(_detailsMap);
    for (InstalledDetail* slot : carView.Slots()) {
        _catConstructorVisualisationService->SetDetailViewState(slot->ID, _constructorService->IsInstalled(slot->ID));
        ShowSavedScrews(*slot);
    }
}

void CarController::AssembleCar() {
    // A look left standing would hide its slots, installed by then, when it ends.
    ResetCurrentDetail();
    for (InstalledDetail* slot : _carView->Slots()) {
        if (!_constructorService->IsInstalled(slot->ID)) {
            // Goes in slot order without asking about parents, since all the slots end up
            // installed anyway.
            _constructorService->InstallDetail(slot->ID);
            _catConstructorVisualisationService->SetDetailViewState(slot->ID, true);
        }
        if (_constructorService->HaveNotInstalledScrew(slot->ID))
            ScrewAll(*slot);
    }
    _carView->EnablePhysicsWithTimer();
}

void CarController::SetCurrentDetail(const std::string& detailID) {
    // Ends the earlier look in every case, also for an empty, unknown or already installed ID.
    _catConstructorVisualisationService->ResetState(false);
    if (detailID.empty())
        return;
    InstalledDetail* slot = FindSlot(detailID);
    if (!slot) {
        _textConsole->ShowText(_localization->GetLocale(Localization::CommonLocales::CarDetailNotCompatible));
    } else if (_constructorService->IsInstalled(detailID)) {
        _textConsole->ShowText(_localization->GetLocale(Localization::CommonLocales::CarDetailAlreadyInstalled));
    } else {
        // Kept even when parents are still missing, which is why TryInstallDetail checks the
        // availability again.
        _currentDetailID = detailID;
        ShowWayToSlot(*slot);
    }
}

void CarController::ResetCurrentDetail() {
    if (_currentDetailID.empty())
        return;
    // The ID was stored only after a slot had been found for it, so the lookup relies on that.
    // ShowWayToSlot may have moved the slot to the target layer, and this moves it back.
    _detailsMap->at(_currentDetailID)->ChangeLayer(_carLayerMask);
    _currentDetailID.clear();
    _catConstructorVisualisationService->ResetState(false);
    _lineHelper->Hide();
}

bool CarController::TryInstallDetail(DetachedDetailView* detachedDetail) {
    if (_currentDetailID.empty() || !_constructorService->IsAvailableForInstallation(_currentDetailID))
        return false;
    InstalledDetail& slot = *_detailsMap->at(_currentDetailID);
    slot.ChangeLayer(_carLayerMask);
    _constructorService->InstallDetail(slot.ID);
    // True keeps the slot visible and gives it the installed look. ResetCurrentDetail would pass
    // false and hide the detail just fitted, so its steps are repeated here instead.
    _catConstructorVisualisationService->ResetState(true);
    _currentDetailID.clear();
    _lineHelper->Hide();
    _carView->EnablePhysicsWithTimer();

    // A null or different detached detail doesn't undo the installation; the slot then keeps the
    // figures it has. The copy has to precede the next call, which reads them from the slot.
    if (detachedDetail && detachedDetail->ID == slot.ID && detachedDetail->Category == DetailCategory::Engine)
        slot.CopyEngineFigures(*detachedDetail);
    ApplyEngineSettingsIfNeeded(slot.ID);
    return true;
}

// Replaces the look of an installed slot with the real loose object. It refuses when there is no
// detail, car or matching slot, or when the slot's detail isn't installed.
bool CarController::TryParkInstalledOverrideVisual(DetachedDetailView* detachedDetail) {
    if (!detachedDetail || !_carView || detachedDetail->ID.empty())
        return false;
    InstalledDetail* slot = FindSlot(detachedDetail->ID);
    if (!slot || !_constructorService->IsInstalled(slot->ID))
        return false;

    // Physics goes off before the object is hung under the slot, where its pose is set by hand.
    detachedDetail->PhysicEnable(false);
    Object& container = RuntimeVisualOf(slot->Owner());
    // Creates an empty entry on first use. A different detail parked here earlier is hidden,
    // detached and freed from the enclosure, while parking the same one again skips that.
    Ref<DetachedDetailView>& parked = _installedOverrideVisuals[slot->ID];
    if (parked && parked != detachedDetail) {
        parked->Owner().SetActive(false);
        parked->Owner().SetParent(nullptr);
        EncloseAsIn(parked->Owner(), nullptr);
    }
    parked = detachedDetail;

    Object& object = detachedDetail->Owner();
    object.SetParent(&container, Keep::Local);
    object.SetLocalPose({}, Euler(detachedDetail->InstalledAngleOffset()));
    object.SetLocalScale(Vec3(1));
    object.SetActive(true);
    object.SetLayerWithChildren(_carLayerMask);
    // Needs the new parent to be set already: only then do the detail's renderers count as inside
    // the container and stay on while the slot's own go off.
    ShowOnlyRenderersWithin(slot->Owner(), container);
    EncloseAsIn(object, &slot->Owner());
    return true;
}

DetachedDetailView* CarController::TryUnparkInstalledOverrideVisual(const std::string& detailId) {
    const auto entry = _installedOverrideVisuals.find(detailId);
    InstalledDetail* slot = FindSlot(detailId);
    if (entry == _installedOverrideVisuals.end() || !entry->second || !slot)
        return nullptr;
    // Copied out first, because erasing destroys the entry.
    DetachedDetailView* parked = entry->second;
    _installedOverrideVisuals.erase(entry);

    ShowOnlyRenderersWithin(slot->Owner(), slot->Owner());
    Object& object = parked->Owner();
    object.SetParent(nullptr);
    EncloseAsIn(object, nullptr);
    object.SetActive(true);
    object.SetLayerWithChildren(FurnitureBoxItem::DETAIL_LAYER);
    // Switched on last, when the object has left the slot and has its loose layer back.
    parked->PhysicEnable(true);
    return parked;
}

// Installed children block the removal and are shown as an alarm together with the detail. Without
// them the state changes first, then the look ends.
bool CarController::TryRemoveDetail(const std::string& detailID) {
    if (!_constructorService->IsInstalled(detailID))
        return false;
    if (_constructorService->HaveInstalledChildren(detailID)) {
        _catConstructorVisualisationService->VisualizeAlarmState(detailID,
                                                                 _constructorService->GetIstalledChildrenIDs(detailID));
        return false;
    }
    _constructorService->RemoveDetail(detailID);
    _catConstructorVisualisationService->ResetState(false);
    _carView->EnablePhysicsWithTimer();
    return true;
}

bool CarController::IsDoorOpeningAvailable() const {
    return _carView && _carView->IsDoorOpeningAvailable();
}

void CarController::StartUseCar() {
    // Set before the notification, so that a listener asking IsCarUse gets the new answer.
    // EndUseCar keeps the same order.
    _isCarUse = true;
    _catConstructorVisualisationService->ResetState(false);
    OnUseCarChanged();
}

void CarController::EndUseCar() {
    _isCarUse = false;
    OnUseCarChanged();
}

// Gives null for an unknown ID, unlike the map's at, so it suits IDs that come from outside.
InstalledDetail* CarController::FindSlot(const std::string& detailID) const {
    const auto found = _detailsMap->find(detailID);
    return found == _detailsMap->end() ? nullptr : found->second.Get();
}

void CarController::MapSlots() {
    // The old controllers are disposed of before the map drops them.
    for (auto& [id, controller] : _detailWithScrewControllersMap)
        controller.Dispose();
    _detailWithScrewControllersMap.clear();
    for (InstalledDetail* slot : _carView->Slots()) {
        (*_detailsMap)[slot->ID] = slot;
        if (InstalledDetailWithScrews* screwed = slot->AsDetailWithScrews()) {
            // try_emplace leaves an existing entry alone. Erasing first lets the last slot with a
            // repeated ID win, as it does in the slot map above.
            _detailWithScrewControllersMap.erase(slot->ID);
            _detailWithScrewControllersMap.try_emplace(slot->ID, *screwed, *_constructorService,
                                                       *_screwDetailIconWidget);
        }
    }
}

void CarController::ShowSavedScrews(const InstalledDetail& slot) {
    const auto found = _detailWithScrewControllersMap.find(slot.ID);
    // Only slots with screws have a controller, so the others end here.
    if (found == _detailWithScrewControllersMap.end())
        return;
    DetailWithScrewController& controller = found->second;
    for (int index = 0; index < controller.ScrewCount(); ++index)
        controller.InstallScrew(index);
}

void CarController::ScrewAll(InstalledDetail& slot) {
    const InstalledDetailWithScrews* screwed = slot.AsDetailWithScrews();
    // Counts the screws in the scene, not in the state. With four in the scene and three in the
    // state, index 3 is refused by the service and nothing happens. A slot without screws skips
    // the loop.
    for (int index = 0; screwed && index < std::ssize(screwed->Screws); ++index)
        _constructorService->InstallScrew(slot.ID, index);
    ShowSavedScrews(slot);
}

void CarController::ShowWayToSlot(InstalledDetail& slot) {
    if (_constructorService->IsAvailableForInstallation(slot.ID)) {
        // Only a slot that can be filled now becomes a target. With parents missing, the slot
        // keeps its layer, and the missing IDs are lit and listed instead.
        slot.ChangeLayer(_targetLayerMask);
        _catConstructorVisualisationService->VisualizePossibleState(slot.ID);
        _lineHelper->Show(slot.VisualCenter);
        return;
    }
    const std::vector<std::string> missing = _constructorService->GetNotInstalledParentsIDs(slot.ID);
    _catConstructorVisualisationService->VisualizeImposibleState(slot.ID, missing);
    _textConsole->ShowText(missing);
}

void CarController::ApplyEngineSettingsIfNeeded(const std::string& installedDetailId) {
    const InstalledDetail* slot = _carView ? FindSlot(installedDetailId) : nullptr;
    if (!slot || slot->Category != DetailCategory::Engine)
        return;
    Zelk_Engine* motor = _carView->Controller ? _carView->Controller->Engine() : nullptr;
    if (!motor) {
        Log::Warning("CarController: Can't apply engine params, Zelk Engine not found on car '" + _carView->Name() +
                     "'.");
        return;
    }
    // All the figures are written before the two calls below, so that these run with the new
    // values.
    motor->minEngineRPM = slot->MinEngineRPM();
    motor->maxEngineRPM = slot->MaxEngineRPM();
    motor->maximumTorqueAsNM = slot->MaximumTorqueAsNM();
    motor->peakRPM = slot->PeakRPM();
    motor->maximumSpeed = slot->MaxSpeed();
    motor->CheckAndCreateNMCurve();
    motor->UpdateMaximumSpeed();
}

void CarController::VelocityChanged(float metresPerSecond) {
    // Still samples count up and one faster sample starts over: 0.5 and then five times 0.005
    // gives 0, 1, 2, 3, 4, 5, and leaving becomes possible at the last. The cap keeps the counter
    // from growing while the car stands.
    _stopCarCounter = metresPerSecond <= StillSpeed ? std::min(_stopCarCounter + 1, STOP_COMPLETE) : 0;
    _input->ExitPossible(_stopCarCounter >= STOP_COMPLETE);
}

}  // namespace Tavrin::Car
