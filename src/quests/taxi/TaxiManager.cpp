/*
 * Runs one taxi trip after another while the player drives. EnterTaxiMode stops the current quest
 * and BeginTrip puts a passenger at the start of a random route, after which OnFrame waits for the
 * car to stand still close by. One object serves both ends of the trip: active, it is the waiting
 * passenger; hidden, it marks the destination, and GetTimeLeft, OnFrame and RunDeliveryTimer rely
 * on this. DropOff pays the reward, while a timer that runs out takes half of it; both then leave
 * the mode and enter it again for the next trip.
 */
#include "quests/taxi/TaxiManager.h"

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "foundation/analytics/FirebaseManager.h"
#include "foundation/context/RuntimeServices.h"
#include "foundation/quest_events/QuestEventBus.h"
#include "quests/engine/QuestManager.h"
#include "vehicle/core/Zelk_CarController.h"
#include "workshop/assembly/ICarController.h"
#include "workshop/car/CarView.h"

#include <cmath>
#include <limits>

using namespace engine;

namespace Tavrin::Quests {

using Analytics::FirebaseManager;

namespace {

constexpr float StillSpeed = 0.1f;
constexpr float Infinite = std::numeric_limits<float>::infinity();

}  // namespace

void TaxiManager::Inject(Container& services) {
    _storageService = services.Share<Services::StorageService>();
    services.Fill(_carController, _taxiPresenter, _questManager);
}

void TaxiManager::OnCreate() {
    _marker = &Owner().AddChild("QuestMarker").Add<QuestNavigationMarker>();
}

void TaxiManager::OnEnable() {
    if (!_carController)
        return;
    _carController->OnUseCarChanged.Add(this, &TaxiManager::OnUseCarChanged);
    // A change of car use while this component was off went unheard, so the state is checked once
    // now.
    OnUseCarChanged();
}

void TaxiManager::OnDisable() {
    if (_carController)
        _carController->OnUseCarChanged.Remove(this, &TaxiManager::OnUseCarChanged);
    // A delivery timer still asleep would otherwise run on and take its fine while the component
    // is off.
    if (_cts)
        _cts->Cancel();
    _cts.reset();
}

void TaxiManager::OnUseCarChanged() {
    // Getting out of the car ends the mode; getting in doesn't start it.
    if (_isTaxiMode && !_carController->IsCarUse())
        ExitTaxiMode(false);
}

void TaxiManager::EnterTaxiMode() {
    if (_isTaxiMode) {
        Log::Error("Failed to enter taxi mode: Already in taxi mode");
        return;
    }
    // Checked before anything changes, so a refused entry leaves the current quest running.
    if (!_splineContainer || _splineContainer->splines.empty()) {
        Log::Error("Can't enter to taxi mode because no splines");
        return;
    }
    // ExitTaxiMode doesn't cancel the timer, so one from the last trip may still be asleep here.
    if (_cts)
        _cts->Cancel();
    _cts.reset();
    _isTaxiMode = true;
    if (_questManager)
        _questManager->StopQuest();
    ShowWindow();
    if (!_currentSpline || !_npc)
        BeginTrip();
    _marker->_offset = _markerOffset;
    _marker->SetTarget(_npc.Get());
    ShowRing(_npc->Position());
    QuestEventBus::Publish(QuestEvents::TaxiModeEntered);
    FirebaseManager::LogTaxiModeEntered();
}

void TaxiManager::ShowWindow() {
    if (!_taxiPresenter || _taxiPresenter->IsShown())
        return;
    // A load already under way is not started a second time.
    if (_taxiPresenter->IsLoaded())
        _taxiPresenter->ShowWindow();
    else if (!_taxiPresenter->IsLoading())
        _taxiPresenter->LoadAndShowWindow(DestroyToken());
}

void TaxiManager::BeginTrip() {
    const std::vector<Spline>& routes = _splineContainer->splines;
    if (!_currentSpline) {
        const int index = Random::Global().Int(0, static_cast<int>(routes.size()));
        _currentSpline = &routes[index];
        // The reward grows with the route's place in the list, up to a cap. With limits of 100 and
        // 250 and a step of 50, route 2 pays 200 and route 4 pays 250 instead of 300.
        _currentReward =
            std::min(static_cast<int>(_minMaxReward.x) + index * _incrementReward, static_cast<int>(_minMaxReward.y));
    }
    const Vec3 position = RoutePoint(0);
    Vec3 heading = _splineContainer->Owner().DirectionToWorld(_currentSpline->TangentAt(0));
    // Flattened so that the passenger stands upright on a sloping route. A route that starts
    // straight up leaves a zero vector, which can't be normalised, so the default rotation is used
    // then.
    heading.y = 0;
    if (!_npc)
        _npc = &_npcTemplate->Instantiate(&Owner());
    _npc->SetPose(position, SquaredLength(heading) > 0 ? LookRotation(Normalized(heading), Axis::Up) : Quat());
    _npc->SetActive(true);
}

Vec3 TaxiManager::RoutePoint(float t) const {
    return _splineContainer->Owner().PointToWorld(_currentSpline->PositionAt(t));
}

void TaxiManager::ShowRing(Vec3 position) {
    if (!_highlightContainer)
        return;
    _highlightContainer->SetActive(true);
    _highlightContainer->SetPosition(position);
    // The radius is doubled to a diameter: a radius of 3 gives a scale of 6 in x and z.
    _highlightContainer->SetLocalScale({2 * _highlightRadius, 1, 2 * _highlightRadius});
}

// Infinity means that no clock is running: there is no route, or the passenger still waits. After
// the pick-up it counts down to 0 and no further: with 60 seconds allowed and 45 gone, 15 are
// left.
float TaxiManager::GetTimeLeft() const {
    if (!_currentSpline || !_npc || _npc->ActiveSelf())
        return Infinite;
    return std::max(0.f, _timeToReachDestination - (Time::Now() - _currentBeginTime));
}

void TaxiManager::OnFrame() {
    if (!_isTaxiMode || !_currentSpline || !_npc)
        return;
    if (!Reached())
        return;
    if (_npc->ActiveSelf())
        PickUp();
    else
        DropOff();
}

bool TaxiManager::Reached() const {
    const Game::IGameplayContext* context = Services::RuntimeServices::Gameplay();
    const Car::CarView* car = context && context->IsInCar() ? context->ActiveCar() : nullptr;
    if (!car || !car->Controller || car->Controller->absoluteSpeed() > StillSpeed)
        return false;
    // Squared distances are compared to save the root, so the field must hold the square: a reach
    // of 5 is stored as 25.
    return SquaredLength(car->Owner().Position() - _npc->Position()) <= _sqrReachDistance;
}

void TaxiManager::PickUp() {
    // Must come before the timer starts: with the passenger still active GetTimeLeft gives
    // infinity, and RunDeliveryTimer would end at once. Marker and ring go on using the hidden
    // object at the route's end.
    _npc->SetActive(false);
    _npc->SetPosition(RoutePoint(1));
    ShowRing(_npc->Position());
    _currentBeginTime = Time::Now();
    if (_cts)
        _cts->Cancel();
    _cts.emplace();
    RunDeliveryTimer(_cts->Token());
}

// Leaves _currentReward as it is, because DropOff and the timer read it right after this call.
void TaxiManager::EndTrip() {
    _marker->Clear();
    _currentSpline = nullptr;
    if (_highlightContainer)
        _highlightContainer->SetActive(false);
}

void TaxiManager::DropOff() {
    EndTrip();
    // A trip without a payable reward is still reported as completed below.
    if (_currentReward <= 0) {
        Log::Warning(Format("[Taxi] Reward is {0}, skipping payment", _currentReward));
    } else if (!_storageService) {
        Log::Error("[Taxi] StorageService is null! Cannot add reward.");
    } else {
        const int before = _storageService->GetMoney();
        _storageService->AddMoney(_currentReward);
        Log::Info(Format("[Taxi] Reward: {0}, Money: {1} -> {2}", _currentReward, before, _storageService->GetMoney()));
    }
    QuestEventBus::Publish(QuestEvents::TaxiTripCompleted);
    FirebaseManager::LogTaxiTripCompleted(_currentReward);
    // Leaving and entering again is what starts the next trip: the route is cleared, so BeginTrip
    // draws a new one.
    ExitTaxiMode(false);
    EnterTaxiMode();
}

Task<> TaxiManager::RunDeliveryTimer(CancelToken token) {
    while (_isTaxiMode && !token.IsCancelled()) {
        // The task sleeps for all the time left and then reads the clock again, so waking too
        // early only costs another round.
        const float left = GetTimeLeft();
        if (std::isinf(left))
            co_return;
        if (left <= 0) {
            EndTrip();
            // The halving rounds down: a reward of 75 costs 37.
            if (_currentReward > 0 && _storageService)
                _storageService->AddMoney(-(_currentReward / 2));
            // Silent, since the mode only restarts: no exit event goes out and no quest is
            // activated in between.
            ExitTaxiMode(true);
            EnterTaxiMode();  // cancels this loop's own token, which it no longer waits on
            co_return;
        }
        co_await Seconds(left, token);
    }
}

void TaxiManager::ExitTaxiMode(bool silent) {
    if (!_isTaxiMode)
        return;
    if (_taxiPresenter && _taxiPresenter->IsShown())
        _taxiPresenter->HideWindow();
    _currentSpline = nullptr;
    _isTaxiMode = false;
    // The timer is the one silent caller, and its EndTrip has already cleared the marker and the
    // ring.
    if (silent)
        return;
    _marker->Clear();
    if (_highlightContainer)
        _highlightContainer->SetActive(false);
    QuestEventBus::Publish(QuestEvents::TaxiModeExited);
    FirebaseManager::LogTaxiModeExited();
    if (_questManager)
        _questManager->ActivateFirstUnfinishedQuest();
}

}  // namespace Tavrin::Quests
