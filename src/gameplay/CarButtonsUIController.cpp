/*
 * Shows the driving buttons that fit the current state and moves a stuck car to a place where it
 * can stand. Events from missions, the car and the buttons lead to UpdateState, or to
 * RequestRescue, which goes through the advertisement and OnRewarded to TeleportCar. Outside a
 * race, Measure gathers the facts about the car into a Search. The later steps read it, going from
 * nearby candidates through wider rings and the navigation mesh to an untested last resort, and
 * Apply writes the chosen Pose to the car.
 */
#include "gameplay/CarButtonsUIController.h"

#include "driving_modes/core/Pelto_Events.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/core/Pelto_Player.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Container.h"
#include "foundation/ads/AdsManager.h"
#include "foundation/context/ITaxiMode.h"
#include "workshop/assembly/ICarController.h"
#include "workshop/car/CarView.h"

#include <algorithm>
#include <numbers>

using namespace engine;

namespace Tavrin::UI::CarButtons {
namespace {

constexpr float MaxSlope = 0.90630776f;  ///< the cosine of 25 degrees: the least normal y of a level surface
constexpr float CeilingMargin = 0.02f;
constexpr float Lift = 0.1f;
// Taken off each side of the footprint, so the outer probes and the clearance box stay just inside
// the car's bounds.
constexpr float Inset = 0.1f;
constexpr float FlatnessLimit = 0.05f;
constexpr float PickHeight = 100;
constexpr float PickLength = 1000;
constexpr int Directions = 16;
constexpr int Rings = 10;
// Rings lie at the search radius plus 5, 10 and so on up to 50, so a radius of 10 gives 15 to 60.
constexpr float RingStep = 5;
constexpr float NavMeshSearch = 100;
constexpr QueryFilter Solids{.layers = LayerMask::All(), .triggers = Triggers::Ignore};

Vec3 Normalize(Vec3 v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vec3{};
}

/// A direction along the plane of `normal`, from the car's forward or, where that stands on the plane, the world's.
Vec3 AlongPlane(Vec3 forward, Vec3 normal) {
    Vec3 along = ProjectOnPlane(forward, normal);
    if (SquaredLength(along) < 0.001f)
        along = ProjectOnPlane(Axis::Forward, normal);
    // Here the normal itself runs along the world's forward, so its cross product with the right
    // axis cannot vanish.
    if (SquaredLength(along) < 0.001f)
        along = Cross(normal, Axis::Right);
    return Normalize(along);
}

// The car's heading without its tilt. A car that points straight up or down has none, so the
// world's forward stands in.
Vec3 Horizontal(Vec3 forward) {
    const Vec3 flat{forward.x, 0, forward.z};
    return SquaredLength(flat) < 0.001f ? Axis::Forward : Normalize(flat);
}

// A point on a circle in the ground plane, with world z as the second component. Directions are
// 22.5 degrees apart, so direction 4 is at 90 degrees and gives {center.x, center.z + radius}.
Vec2 Around(Vec3 center, float radius, int direction) {
    const float angle = static_cast<float>(direction) * 2 * std::numbers::pi_v<float> / Directions;
    return {center.x + radius * std::cos(angle), center.z + radius * std::sin(angle)};
}

}  // namespace

void CarButtonsUIController::Inject(Container& services) {
    services.Fill(_carController);
    _taxiManager = services.TryResolve<Game::ITaxiMode>();
}

void CarButtonsUIController::OnEnable() {
    Pelto_Events::OnMissionCountdownStarted.Add(this, &CarButtonsUIController::OnCountdownStarted);
    Pelto_Events::OnMissionCompleted.Add(this, &CarButtonsUIController::OnMissionCompleted);
    if (_taxiModeToggle)
        _taxiModeToggle->Changed.Add(this, &CarButtonsUIController::OnTaxiToggled);
    if (_teleportButton)
        _teleportButton->Clicked.Add(this, &CarButtonsUIController::RequestRescue);
    if (_leaveRaceButton)
        _leaveRaceButton->Clicked.Add(this, &CarButtonsUIController::LeaveRace);
    if (_carController)
        _carController->OnUseCarChanged.Add(this, &CarButtonsUIController::UpdateState);
    // Events may have fired while this was disabled, so the buttons are brought up to date at
    // once.
    UpdateState();
}

// Mirrors OnEnable: a listener added there and not removed here would still be called while this
// is disabled.
void CarButtonsUIController::OnDisable() {
    Pelto_Events::OnMissionCountdownStarted.RemoveAll(this);
    Pelto_Events::OnMissionCompleted.RemoveAll(this);
    if (_taxiModeToggle)
        _taxiModeToggle->Changed.RemoveAll(this);
    if (_teleportButton)
        _teleportButton->Clicked.RemoveAll(this);
    if (_leaveRaceButton)
        _leaveRaceButton->Clicked.RemoveAll(this);
    if (_carController)
        _carController->OnUseCarChanged.RemoveAll(this);
}

void CarButtonsUIController::OnCountdownStarted() {
    Ads::AdsManager::PauseInterstitial();
    UpdateState();
}

void CarButtonsUIController::OnMissionCompleted() {
    Ads::AdsManager::ResumeInterstitial();
    UpdateState();
}

bool CarButtonsUIController::IsRace() {
    const Pelto_GameplayManager* controller = Pelto_GameplayManager::Instance();
    return controller && controller->CurrentRace();
}

void CarButtonsUIController::UpdateState() {
    if (IsRace()) {
        if (_taxiModeToggle) {
            // Not the silent setter, so that OnTaxiToggled hears of it and ends a running taxi
            // job.
            _taxiModeToggle->SetOn(false);
            _taxiModeToggle->Owner().SetActive(false);
        }
        if (_leaveRaceButton)
            _leaveRaceButton->Owner().SetActive(true);
        return;
    }
    if (_leaveRaceButton)
        _leaveRaceButton->Owner().SetActive(false);
    const bool inCar = _carController && _carController->IsCarUse();
    if (_taxiModeToggle) {
        _taxiModeToggle->Owner().SetActive(inCar);
        // The switch shows the job as it runs, which a mission other than a race leaves alone.
        _taxiModeToggle->SetOnSilently(_taxiManager && _taxiManager->IsTaxiMode());
    }
    if (_teleportButton)
        _teleportButton->Owner().SetActive(inCar);
}

void CarButtonsUIController::OnTaxiToggled(bool on) {
    if (!_taxiManager) {
        Log::Error("Failed to switch taxi mode: Can't find taxi manager");
        return;
    }
    if (on) {
        _taxiManager->EnterTaxiMode();
        // A job that cannot start (it has no routes) leaves the switch showing what runs.
        if (!_taxiManager->IsTaxiMode() && _taxiModeToggle)
            _taxiModeToggle->SetOnSilently(false);
    } else if (_taxiManager->IsTaxiMode())
        _taxiManager->ExitTaxiMode();
}

void CarButtonsUIController::LeaveRace() {
    if (Pelto_GameplayManager* controller = Pelto_GameplayManager::Instance(); controller && controller->OnMission())
        controller->MissionCompleted(false);
}

void CarButtonsUIController::RequestRescue() {
    // The interval counts from the last earned rescue. With a rescue at 8 and a click at 12, only
    // 4 seconds have passed and the click is ignored.
    if (Time::Now() - _lastTeleportTime < RescueInterval || !_teleportButton)
        return;
    // Disabled before the advertisement opens, so a second click cannot ask for another.
    // OnRewarded brings it back.
    _teleportButton->interactable = false;
    // This component may be gone when the advertisement ends, so the callback holds a Ref and
    // tests it.
    Ads::AdsManager::ShowRewarded([self = Ref(this)](bool earned) {
        if (self)
            self->OnRewarded(earned);
    });
}

void CarButtonsUIController::OnRewarded(bool earned) {
    if (earned) {
        // Only an earned reward starts the interval, but the button rests below in either case.
        _lastTeleportTime = Time::Now();
        TeleportCar();
    }
    // Stops an earlier timer, which could enable the button before the new rest is over.
    _buttonRest.Stop();
    _buttonRest = CallAfter(RescueInterval, [this] {
        if (_teleportButton)
            _teleportButton->interactable = true;
    });
}

void CarButtonsUIController::TeleportCar() {
    if (IsRace()) {
        if (Pelto_Player* player = Pelto_GameplayManager::CurrentPlayer())
            player->TeleportToTrack();
        return;
    }
    if (Car::CarView* car = _carController ? _carController->CurrentCar() : nullptr)
        MoveToStandingSpot(car->Owner());
}

void CarButtonsUIController::MoveToStandingSpot(Object& car) {
    const Search search = Measure(car);
    if (std::optional<Pose> pose = FindBestCandidate(search)) {
        Apply(car, *pose);
        return;
    }
    std::optional<Pose> pose;
    // When this pick finds no ground, the rings are skipped and the navigation mesh is asked next.
    if (const auto below = TryPickDownwardHit({search.center.x, search.center.z}, search)) {
        pose = IsAreaFlatAndClear(*below, search);
        if (!pose)
            pose = SearchRings(search);
    }
    if (!pose)
        pose = TryNavMeshFallback(search);
    Apply(car, pose ? *pose : LastResort(search));
}

// Climbs the parents from the collider's object, so a collider on the car itself or at any depth
// beneath it counts.
bool CarButtonsUIController::IsOfCar(const Collider& collider, const Object& car) {
    for (const Object* object = &collider.Owner(); object; object = object->Parent())
        if (object == &car)
            return true;
    return false;
}

CarButtonsUIController::Search CarButtonsUIController::Measure(const Object& car) {
    Search search{.car = car};
    std::optional<Bounds> bounds;
    for (const Collider* collider : car.GetAllInChildren<Collider>(Inactive::Include)) {
        if (collider->IsTrigger())
            continue;
        search.own.insert(collider);
        if (bounds)
            bounds->Include(collider->WorldBounds());
        else
            bounds = collider->WorldBounds();
    }
    search.center = bounds ? bounds->Center() : car.Position();
    // Without solid colliders the car is taken as a cube of side 1 around its position.
    search.extents = bounds ? bounds->Extents() : Vec3(0.5f);
    const Vec3& e = search.extents;
    // Half extents of 1 by 2 give 2 * 2.5 = 5, which is raised to 10; a half length of 6 gives 15.
    search.radius = std::max(std::max(e.x, e.z) * 2.5f, 10.f);

    // Solids that overlap the slightly enlarged box are noted, so that TryPickDownwardHit does not
    // choose them as ground.
    for (const Collider* collider : Physics::OverlapBox(search.center, e * 1.1f, car.Rotation(), Solids))
        if (!search.own.contains(collider))
            search.stuck.insert(collider);

    // The center and four points at 0.6 of the extents, so that a roof over only part of the car
    // is noticed too.
    const Vec2 offsets[] = {{0, 0}, {0.6f * e.x, 0}, {-0.6f * e.x, 0}, {0, 0.6f * e.z}, {0, -0.6f * e.z}};
    for (const Vec2& offset : offsets) {
        const Vec3 from{search.center.x + offset.x, search.center.y + e.y + 0.05f, search.center.z + offset.y};
        for (const RaycastHit& hit : Physics::RaycastAll({from, Axis::Up}, 10, Solids))
            if (hit.collider && !IsOfCar(*hit.collider, car))
                search.ceiling = std::min(search.ceiling.value_or(Infinity), hit.point.y);
    }
    return search;
}

std::optional<RaycastHit> CarButtonsUIController::TryPickDownwardHit(Vec2 point, const Search& search) {
    // Collects every hit, since the first surface from above may be a roof, the car itself or
    // something it is stuck in.
    std::vector<RaycastHit> hits =
        Physics::RaycastAll({{point.x, search.center.y + PickHeight, point.y}, Axis::Down}, PickLength, Solids);
    std::ranges::sort(hits, {}, &RaycastHit::distance);
    for (RaycastHit& hit : hits) {
        if (!hit.collider || IsOfCar(*hit.collider, search.car) || search.stuck.contains(hit.collider.Get()))
            continue;
        // A ceiling at 3 rules out hits from 2.98 up, so a car under a roof is not put on top of
        // it.
        if (search.ceiling && hit.point.y >= *search.ceiling - CeilingMargin)
            continue;
        // A steep hit does not end the search: the next surface below it gets its turn.
        if (hit.normal.y >= MaxSlope)
            return std::move(hit);
    }
    return std::nullopt;
}

std::optional<CarButtonsUIController::Pose> CarButtonsUIController::IsAreaFlatAndClear(const RaycastHit& hit,
                                                                                       const Search& search) {
    const Vec3 n = hit.normal;
    const Vec3 f = AlongPlane(search.car.Forward(), n);
    const Vec3 s = Normalize(Cross(n, f));
    const Pose pose{hit.point + n * (search.extents.y + Lift), LookRotation(f, n)};

    const float a = search.extents.x - Inset;
    const float b = search.extents.z - Inset;
    // A half extent of 0.1 or less leaves no footprint to probe, so the spot is accepted as it is.
    if (a <= 0 || b <= 0)
        return pose;

    float lowest = Infinity;
    float highest = -Infinity;
    for (const float across : {-a, 0.f, a}) {
        for (const float along : {-b, 0.f, b}) {
            // Each probe starts 2 above the surface and runs 5, so it reaches 3 below it. A gap or
            // a steep patch under any of the nine rejects the spot.
            const Vec3 from = hit.point + s * across + f * along + n * 2.f;
            const auto probe = Physics::Raycast({from, -n}, 5, Solids);
            if (!probe || probe->normal.y < MaxSlope)
                return std::nullopt;
            lowest = std::min(lowest, probe->point.y);
            highest = std::max(highest, probe->point.y);
        }
    }
    // Compares world heights, so a tilt counts as well as a bump: probes at 1.00 and 1.06 differ
    // by 0.06 and reject the spot.
    if (highest - lowest > FlatnessLimit)
        return std::nullopt;

    // The ground that was hit may touch the box, and the car's own colliders may still be near.
    // Any other solid in the box blocks the spot.
    for (const Collider* other : Physics::OverlapBox(pose.position, {a, search.extents.y, b}, pose.rotation, Solids))
        if (!search.own.contains(other) && other != hit.collider.Get())
            return std::nullopt;
    return pose;
}

std::optional<CarButtonsUIController::Pose> CarButtonsUIController::FindBestCandidate(const Search& search) {
    std::vector<RaycastHit> candidates;
    const auto pick = [&](Vec2 point) {
        if (auto hit = TryPickDownwardHit(point, search))
            candidates.push_back(std::move(*hit));
    };
    pick({search.center.x, search.center.z});
    for (int k = 0; k < Directions; ++k)
        pick(Around(search.center, search.radius, k));
    // With the 17 picks above, this makes up to 49 candidates, both nearer and farther than the
    // full radius.
    for (int k = 0; k < Directions; ++k) {
        pick(Around(search.center, 0.5f * search.radius, k));
        pick(Around(search.center, 1.5f * search.radius, k));
    }

    std::optional<Pose> best;
    float bestScore = Infinity;
    for (const RaycastHit& candidate : candidates) {
        const std::optional<Pose> pose = IsAreaFlatAndClear(candidate, search);
        if (!pose)
            continue;
        const float dx = pose->position.x - search.center.x;
        const float dz = pose->position.z - search.center.z;
        // Squared horizontal distance plus a small charge for slope. A level spot 3 away scores 9,
        // while one 2 away with a normal y of 0.95 scores 4.5 and wins.
        const float score = dx * dx + dz * dz + (1 - candidate.normal.y) * 10;
        if (score < bestScore) {
            bestScore = score;
            best = pose;
        }
    }
    return best;
}

std::optional<CarButtonsUIController::Pose> CarButtonsUIController::SearchRings(const Search& search) {
    for (int ring = 1; ring <= Rings; ++ring) {
        for (int k = 0; k < Directions; ++k) {
            const auto hit = TryPickDownwardHit(Around(search.center, search.radius + RingStep * ring, k), search);
            if (!hit)
                continue;
            // Takes the first spot that passes, nearest ring first, rather than comparing scores.
            if (std::optional<Pose> pose = IsAreaFlatAndClear(*hit, search))
                return pose;
        }
    }
    return std::nullopt;
}

std::optional<CarButtonsUIController::Pose> CarButtonsUIController::TryNavMeshFallback(const Search& search) {
    const std::optional<Vec3> point = NavMesh::NearestPoint(search.center, NavMeshSearch);
    if (!point)
        return std::nullopt;
    const Vec3 forward = search.car.Forward();
    const float lift = search.extents.y + Lift;
    // The limit of 0.8 admits slopes up to about 37 degrees, more than MaxSlope does. Neither
    // flatness nor clearance is tested here.
    if (const auto hit = Physics::Raycast({*point + Axis::Up * 5.f, Axis::Down}, 20, Solids);
        hit && hit->normal.y > 0.8f) {
        Vec3 along = ProjectOnPlane(forward, hit->normal);
        if (SquaredLength(along) < 0.001f)
            along = Axis::Forward;
        return Pose{hit->point + hit->normal * lift, LookRotation(Normalize(along), hit->normal)};
    }
    return Pose{*point + Axis::Up * lift, LookRotation(Horizontal(forward))};
}

// One search radius ahead of the car and a little above its old height, with nothing tested. It
// always answers, so MoveToStandingSpot always has a pose to apply.
CarButtonsUIController::Pose CarButtonsUIController::LastResort(const Search& search) {
    const Object& car = search.car;
    const Vec3 d = Horizontal(car.Forward());
    const Vec3 position{search.center.x + search.radius * d.x, car.Position().y + search.extents.y + 0.5f,
                        search.center.z + search.radius * d.z};
    return {position, LookRotation(d)};
}

void CarButtonsUIController::Apply(Object& car, const Pose& pose) {
    Rigidbody* body = car.GetInChildren<Rigidbody>(Inactive::Include);
    if (!body) {
        car.SetPose(pose.position, pose.rotation);
        return;
    }
    // Speed from before the rescue would otherwise carry the car off its new spot.
    body->SetVelocity({});
    body->SetAngularVelocity({});
    body->SetPose(pose.position, pose.rotation);
}

}  // namespace Tavrin::UI::CarButtons
