#pragma once

#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/ui/Control.h"

#include <optional>
#include <unordered_set>

namespace Tavrin::Car {
class CarView;
class ICarController;
}  // namespace Tavrin::Car
namespace Tavrin::Game {
class ITaxiMode;
}

namespace Tavrin::UI::CarButtons {

/// The strip of controls shown while driving: the taxi switch, the rescue after a rewarded advertisement, and leaving
/// a race. It also holds the timed advertisements back while a mission runs.
class CarButtonsUIController : public engine::Component {
public:
    static constexpr float RescueInterval = 5;  ///< seconds of game time between rescues, and the button's rest

    engine::Ref<engine::ui::Toggle> _taxiModeToggle;
    engine::Ref<engine::ui::Button> _teleportButton;
    engine::Ref<engine::ui::Button> _leaveRaceButton;
    FIELDS(CarButtonsUIController, _taxiModeToggle, _teleportButton, _leaveRaceButton)

    /// Moves the current car to the nearest spot where it can stand, or during a race back onto the track.
    void TeleportCar();
    /// The search of the rescue, outside a race: the car, its colliders below it and its body, if any, on or below it.
    static void MoveToStandingSpot(engine::Object& car);

private:
    struct Pose {
        engine::Vec3 position;
        engine::Quat rotation;
    };
    /// What one rescue measures once and its searches share.
    struct Search {
        const engine::Object& car;
        engine::Vec3 center;
        engine::Vec3 extents;
        std::unordered_set<const engine::Collider*> own;
        std::unordered_set<const engine::Collider*> stuck;
        std::optional<float> ceiling;
        float radius = 0;
    };

    void Inject(engine::Container& services) override;
    void OnEnable() override;
    void OnDisable() override;

    void OnCountdownStarted();
    void OnMissionCompleted();
    void UpdateState();
    void OnTaxiToggled(bool on);
    void LeaveRace();
    void RequestRescue();
    void OnRewarded(bool earned);

    static bool IsRace();
    static Search Measure(const engine::Object& car);
    static bool IsOfCar(const engine::Collider& collider, const engine::Object& car);
    static std::optional<engine::RaycastHit> TryPickDownwardHit(engine::Vec2 point, const Search& search);
    static std::optional<Pose> IsAreaFlatAndClear(const engine::RaycastHit& hit, const Search& search);
    static std::optional<Pose> TryNavMeshFallback(const Search& search);
    static std::optional<Pose> FindBestCandidate(const Search& search);
    static std::optional<Pose> SearchRings(const Search& search);
    static Pose LastResort(const Search& search);
    static void Apply(engine::Object& car, const Pose& pose);

    engine::Ref<Car::ICarController> _carController;
    engine::Ref<Game::ITaxiMode> _taxiManager;
    float _lastTeleportTime = 0;
    engine::RoutineHandle _buttonRest;
};

}  // namespace Tavrin::UI::CarButtons
