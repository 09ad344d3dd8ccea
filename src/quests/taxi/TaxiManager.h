#pragma once

#include "engine/core/Task.h"
#include "engine/services/SplineContainer.h"
#include "foundation/context/ITaxiMode.h"
#include "quests/engine/QuestNavigationMarker.h"
#include "quests/taxi/TaxiPresenter.h"

namespace Tavrin::Services {
class StorageService;
}
namespace Tavrin::Car {
class ICarController;
}

namespace Tavrin::Quests {

class QuestManager;

/// The taxi job: while the player sits in the car, a passenger waits at the start of a random route, and pays its fare
/// when taken to its end within the time allowed.
class TaxiManager : public engine::Component {
public:
    int _incrementReward = 200;       ///< per route index
    float _sqrReachDistance = 31.5f;  ///< square metres
    float _highlightRadius = 3.74f;
    float _timeToReachDestination = 60;               ///< seconds from the pickup
    engine::Ref<engine::Object> _highlightContainer;  ///< the ring at the pickup and the drop-off
    engine::Vec2 _minMaxReward{1000, 3000};           ///< the first route's fare, and the highest
    engine::Ref<engine::Object> _npcTemplate;
    engine::Ref<engine::SplineContainer> _splineContainer;  ///< one route per spline
    engine::Vec3 _markerOffset;  ///< from the passenger's feet to the point that the marker shows
    FIELDS(TaxiManager, _incrementReward, _sqrReachDistance, _highlightRadius, _timeToReachDestination,
           _highlightContainer, _minMaxReward, _npcTemplate, _splineContainer, _markerOffset)

    void Inject(engine::Container& services) override;

    void EnterTaxiMode();
    void ExitTaxiMode() { ExitTaxiMode(false); }
    /// A silent exit leaves the ring, the marker and the quests as they are, and publishes nothing.
    void ExitTaxiMode(bool silent);
    /// Infinite until the passenger is on board.
    float GetTimeLeft() const;

    bool IsTaxiMode() const { return _isTaxiMode; }
    int CurrentReward() const { return _currentReward; }
    /// Waiting at the pickup while active; riding, and hidden at the drop-off, while not.
    engine::Object* Passenger() const { return _npc.Get(); }
    const engine::Spline* CurrentRoute() const { return _currentSpline; }
    QuestNavigationMarker* Marker() const { return _marker.Get(); }

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    void OnUseCarChanged();
    void BeginTrip();
    bool Reached() const;
    void PickUp();
    void DropOff();
    void ShowRing(engine::Vec3 position);
    void EndTrip();
    void ShowWindow();
    engine::Vec3 RoutePoint(float t) const;
    engine::Task<> RunDeliveryTimer(engine::CancelToken token);

    std::shared_ptr<Services::StorageService> _storageService;
    engine::Ref<Car::ICarController> _carController;
    engine::Ref<Ui::Windows::Taxi::TaxiPresenter> _taxiPresenter;
    engine::Ref<QuestManager> _questManager;

    engine::Ref<engine::Object> _npc;
    engine::Ref<QuestNavigationMarker> _marker;
    bool _isTaxiMode = false;
    const engine::Spline* _currentSpline = nullptr;
    int _currentReward = 0;
    float _currentBeginTime = 0;
    std::optional<engine::CancelSource> _cts;
};

/// The taxi job as the controls in the car see it.
class TaxiModeSwitch final : public Game::ITaxiMode {
public:
    explicit TaxiModeSwitch(TaxiManager* taxi) : _taxi(taxi) {}

    bool IsTaxiMode() const override { return _taxi && _taxi->IsTaxiMode(); }
    void EnterTaxiMode() override {
        if (_taxi)
            _taxi->EnterTaxiMode();
    }
    void ExitTaxiMode() override {
        if (_taxi)
            _taxi->ExitTaxiMode();
    }

private:
    engine::Ref<TaxiManager> _taxi;
};

}  // namespace Tavrin::Quests
