/*
 * Declares the controller between the player's actions on a car and the services that hold and
 * draw its assembly. It is constructed with the input and layer settings, then injected,
 * initialized and given a car by InitCar. The chosen detail, the slot map and the parked visuals
 * are the state that its methods share. Methods named Try report a refusal through false or null.
 */
#pragma once

#include "engine/scene/Container.h"
#include "foundation/localization/LocalizationService.h"
#include "workshop/assembly/DetailWithScrewController.h"
#include "workshop/assembly/ICarConstructorService.h"
#include "workshop/assembly/ICarConstructorVisualisationService.h"
#include "workshop/assembly/ICarController.h"

namespace Tavrin::Characters {
class LineHelper;
struct RayCastConfig;
}  // namespace Tavrin::Characters

namespace Tavrin::Input {
class ICarInput;
class IGameplayInputService;
}  // namespace Tavrin::Input

namespace Tavrin::UI {
class ITextConsoleController;
}

namespace Tavrin::Car {

class CarData;

/// Joins the detail tree with the car's scene objects, and passes the driving panel's input on to the car.
class CarController : public engine::Tracked,
                      public ICarController,
                      public engine::Initializable,
                      public engine::Disposable {
public:
    CarController(Input::IGameplayInputService& inputService, const Characters::RayCastConfig& rayCastConfig);
    void Inject(engine::Container& services);
    void Initialize() override;
    void Dispose() override;

    bool CarReady() const override;
    const std::string& CurrentDetailID() const override { return _currentDetailID; }
    CarView* CurrentCar() const override { return _carView; }
    bool IsCarUse() const override { return _isCarUse; }

    // The car view must outlive its use here, since only a reference to it is kept. Calling this
    // again switches to another car's state and slots.
    void InitCar(CarState* constructorData, CarView& carView) override;
    void AssembleCar() override;
    void SetCurrentDetail(const std::string& detailID) override;
    void ResetCurrentDetail() override;
    // Installs the detail chosen by SetCurrentDetail, not the one passed in. The argument may be
    // null and only supplies engine figures.
    bool TryInstallDetail(DetachedDetailView* detachedDetail) override;
    bool TryParkInstalledOverrideVisual(DetachedDetailView* detachedDetail) override;
    // Null when nothing is parked for this ID. Otherwise the detail comes back detached, active
    // and with its physics on.
    DetachedDetailView* TryUnparkInstalledOverrideVisual(const std::string& detailId) override;
    bool TryRemoveDetail(const std::string& detailID) override;

    bool IsDoorOpeningAvailable() const override;
    void StartUseCar() override;
    void EndUseCar() override;

private:
    /// Still speed samples in a row before the driver may leave.
    static constexpr int STOP_COMPLETE = 5;

    InstalledDetail* FindSlot(const std::string& detailID) const;
    void MapSlots();
    void ShowSavedScrews(const InstalledDetail& slot);
    void ScrewAll(InstalledDetail& slot);
    void ShowWayToSlot(InstalledDetail& slot);
    /// Writes an engine slot's figures into the vehicle's engine. Other slots change nothing.
    void ApplyEngineSettingsIfNeeded(const std::string& installedDetailId);
    void VelocityChanged(float metresPerSecond);

    engine::Ref<ICarConstructorService> _constructorService;
    engine::Ref<ICarConstructorVisualisationService> _catConstructorVisualisationService;
    engine::Ref<Characters::LineHelper> _lineHelper;
    engine::Ref<UI::ITextConsoleController> _textConsole;
    engine::Ref<UI::ScrewDetailIconWidget> _screwDetailIconWidget;
    engine::Ref<CarData> _data;
    engine::Ref<Localization::LocalizationService> _localization;
    engine::Ref<Input::ICarInput> _input;

    // Empty when no detail is chosen; several methods use that as their test.
    std::string _currentDetailID;
    bool _isCarUse = false;
    // Only slots with screws have an entry. MapSlots rebuilds it for each car.
    std::map<std::string, DetailWithScrewController> _detailWithScrewControllersMap;
    // Filled by MapSlots. Both holders see the same map, so a change by either one reaches the
    // other.
    std::shared_ptr<SlotMap> _detailsMap = std::make_shared<SlotMap>();  ///< shared with the visualisation
    // Loose details shown in place of a slot's own look, at most one for each slot ID.
    std::map<std::string, engine::Ref<DetachedDetailView>> _installedOverrideVisuals;
    // Null before InitCar and after Dispose.
    engine::Ref<CarView> _carView;
    // Stays between 0 and STOP_COMPLETE.
    int _stopCarCounter = 0;
    int _carLayerMask;     ///< a layer number
    int _targetLayerMask;  ///< a layer number
};

}  // namespace Tavrin::Car
