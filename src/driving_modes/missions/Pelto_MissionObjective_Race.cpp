/*
 * Runs a race between the player and the computer-driven cars among its children. Initialize
 * records each car's grid pose and driver settings as an entrant, and enabling gives every car a
 * positioner and puts the racers back on the grid, where they wait for the mission-started event.
 * From then on each frame ranks the cars by distance covered, fails the mission when no racer is
 * left running, and otherwise adjusts the racers' throttle to their lead and frees those that are
 * stuck. Disabling restores the driver settings.
 */
#include "driving_modes/missions/Pelto_MissionObjective_Race.h"

#include "driving_modes/core/Pelto_Events.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/core/Pelto_Player.h"
#include "driving_modes/missions/APelto_Vehicle.h"
#include "driving_modes/missions/Pelto_RacePositioner.h"
#include "driving_modes/missions/WaypointPaths.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/drivetrain/Zelk_Engine.h"
#include "vehicle_control/ai/Zelk_AI.h"

using namespace engine;

namespace {

// A racer's maximum throttle, by its lead over the player.
constexpr float HeldBackThrottle = 0.3f;
constexpr float EasingThrottle = 0.5f;
// Like the two values above, it replaces the racer's own throttle instead of scaling it.
constexpr float BoostedThrottle = 1.2f;

constexpr float EasingSpeedMargin = 10;  ///< km/h above the floor, below which an easing racer is not braked
constexpr float EasingBrakeShare = 0.5f;

/// Takes speed off the body directly, down to a floor.
void SlowDown(Zelk_CarController& car, float deceleration, float floorKmh) {
    Rigidbody* body = car.Rigid();
    if (!body)
        return;
    // The floor is converted from km/h to m/s first. At 30 m/s, a deceleration of 5 over a 0.02 s
    // frame leaves 29.9 m/s. Callers must check that the car is above the floor, because Max would
    // lift a slower one up to it.
    const float speed = Max(floorKmh / KmhPerMps, Length(body->Velocity()) - deceleration * Time::Delta());
    body->SetVelocity(Normalized(body->Velocity()) * speed);
}

}  // namespace

void Pelto_MissionObjective_Race::GetAllRacers() {
    racers = ToRefs(Owner().GetAllInChildren<APelto_Vehicle>(Inactive::Include));
}

bool Pelto_MissionObjective_Race::RequireRacers() {
    if (!racers.empty())
        return true;
    Log::Error("Racers couldn't found on this " + Name() + ", please assign or create new racers for this manager!");
    // Disabling the component stops OnFrame from running a race without racers.
    SetEnabled(false);
    return false;
}

void Pelto_MissionObjective_Race::Initialize() {
    GetAllRacers();
    if (!RequireRacers())
        return;
    // Emptied so that a second call does not enter each racer twice.
    _entrants.clear();
    for (APelto_Vehicle* racer : racers) {
        racer->SetCanControl(false);
        racer->waypointPath = waypointPath;
        // The cars must still stand on the grid at this point, since Restart brings them back to
        // this pose.
        Entrant entrant{.racer = racer, .gridPose = {racer->Owner().Position(), racer->Owner().Rotation()}};
        if (const Zelk_AI* driver = racer->AI()) {
            // Kept because the start event and Balance both overwrite the driver's values;
            // OnDisable puts these back.
            entrant.origMaxThrottle = driver->maxThrottle;
            entrant.origAggressiveness = driver->agressiveness;
        }
        _entrants.push_back(entrant);
    }
}

void Pelto_MissionObjective_Race::OnEnable() {
    if (!RequireRacers())
        return;
    // The list of positioners has to be rebuilt here, because OnDisable destroys the components.
    ResetPositioners();
    Restart();
    Pelto_Events::OnMissionStarted.Add(this, &Pelto_MissionObjective_Race::Pelto_Events_OnMissionStarted);
}

void Pelto_MissionObjective_Race::OnDisable() {
    Pelto_Events::OnMissionStarted.RemoveAll(this);
    ClearStandings();
    for (const Entrant& entrant : _entrants) {
        if (!entrant.racer)
            continue;
        if (auto* positioner = entrant.racer->Owner().Get<Pelto_RacePositioner>())
            positioner->Destroy();
        if (Zelk_AI* driver = entrant.racer->AI()) {
            driver->maxThrottle = entrant.origMaxThrottle;
            driver->agressiveness = entrant.origAggressiveness;
        }
    }
}

void Pelto_MissionObjective_Race::ResetPositioners() {
    positioners.clear();
    const auto enter = [this](Object& car) {
        auto& positioner = car.GetOrAdd<Pelto_RacePositioner>();
        positioner.StartOn(waypointPath);
        positioners.emplace_back(positioner);
    };
    // The player is entered first. The sort is stable, so in the first ranking the player leads
    // any racers with an equal distance.
    if (const Pelto_Player* player = Pelto_GameplayManager::CurrentPlayer())
        enter(player->Owner());
    for (const APelto_Vehicle* racer : racers) {
        if (racer)
            enter(racer->Owner());
    }
    ClearStandings();
}

void Pelto_MissionObjective_Race::ClearStandings() {
    remainingRacers = totalRacers = 0;
    percentage = NoProgress;
    // The player counts too: three racers make a field of four.
    percentageOver = float(racers.size() + 1);
}

void Pelto_MissionObjective_Race::Restart() {
    ClearStandings();
    for (Entrant& entrant : _entrants) {
        APelto_Vehicle* racer = entrant.racer;
        if (!racer)
            continue;
        racer->SetCanControl(false);
        racer->waypointPath = waypointPath;
        racer->damage = 0;
        // A zero position counts as not recorded, and then the car is not moved.
        if (!IsZero(entrant.gridPose.position))
            Zelk::Transport(racer->CarController(), entrant.gridPose.position, entrant.gridPose.rotation);
        // Comes after the move, so that the search starts from the grid and not from where the
        // last race ended.
        racer->GetClosestWaypoint();
        // An old distance would make the new race look like no progress to Unstick.
        entrant.lastDistance = entrant.stuckTimer = 0;
    }
}

void Pelto_MissionObjective_Race::Pelto_Events_OnMissionStarted() {
    for (const Entrant& entrant : _entrants) {
        if (!entrant.racer)
            continue;
        entrant.racer->SetCanControl(true);
        if (Zelk_AI* driver = entrant.racer->AI()) {
            driver->agressiveness = _aiAggressiveness;
            // Limited to 0 to 1: an original 0.9 with a multiplier of 1.2 gives 1, not 1.08.
            // Balance sets the throttle anew once it runs.
            driver->maxThrottle = Clamp01(entrant.origMaxThrottle * _initialThrottleMultiplier);
        }
    }
}

void Pelto_MissionObjective_Race::Completed(bool success) {
    if (Pelto_GameplayManager* controller = Pelto_GameplayManager::Instance())
        controller->MissionCompleted(success);
}

void Pelto_MissionObjective_Race::StrengthenRacers(float torqueFactor) {
    for (APelto_Vehicle* racer : racers) {
        Zelk_Engine* motor = racer && racer->CarController() ? racer->CarController()->Engine() : nullptr;
        if (!motor)
            continue;
        // Works on the current torque, so calls add up: a factor of 1.1 applied twice gives 1.21
        // times the first value.
        motor->maximumTorqueAsNM *= torqueFactor;
        motor->CheckAndCreateNMCurve();
        motor->UpdateMaximumSpeed();
    }
}

void Pelto_MissionObjective_Race::OnFrame() {
    Pelto_Player* player = Pelto_GameplayManager::CurrentPlayer();
    totalRacers = int(racers.size());
    // A destroyed racer still counts in the total but not as remaining.
    remainingRacers =
        int(std::ranges::count_if(racers, [](const APelto_Vehicle* racer) { return racer && !racer->finished; }));
    RankPlayer(player);

    // The racers have all finished while the mission was still running, so the player has lost.
    if (remainingRacers == 0 && totalRacers > 0)
        Completed(false);
    else if (player)
        BalanceAndUnstuckRacers(*player);
}

int Pelto_MissionObjective_Race::SortOrder(const Pelto_RacePositioner& positioner1,
                                           const Pelto_RacePositioner& positioner2) {
    if (positioner1.totalDistance == positioner2.totalDistance)
        return 0;
    // A negative result puts the first argument ahead, so the greatest distance comes first.
    return positioner1.totalDistance > positioner2.totalDistance ? -1 : 1;
}

void Pelto_MissionObjective_Race::RankPlayer(const Pelto_Player* player) {
    // Must come before the sort, whose comparison dereferences both entries.
    std::erase_if(positioners, [](const Pelto_RacePositioner* positioner) { return !positioner; });
    std::ranges::stable_sort(positioners, [](const auto& a, const auto& b) { return SortOrder(*a, *b) < 0; });

    // Stays 0 when the player has no positioner in the list or that has no current waypoint.
    percentage = 0;
    for (std::size_t place = 0; place < positioners.size(); ++place) {
        const Pelto_RacePositioner& positioner = *positioners[place];
        if (player && &positioner.Owner() == &player->Owner() && positioner.currentWaypoint) {
            // Holds a place, not a share: index 2 becomes 3, read against the field size in
            // percentageOver.
            percentage = float(place + 1);
            currentTarget = positioner.currentWaypoint->Position();
        }
    }
}

void Pelto_MissionObjective_Race::BalanceAndUnstuckRacers(Pelto_Player& player) {
    if (WaypointPaths::Count(waypointPath) < 2)
        return;
    const auto* playerPositioner = player.Owner().Get<Pelto_RacePositioner>();
    // Without a positioner the player counts as being at 0, so a racer's lead is its whole
    // distance.
    const float playerProgress = playerPositioner ? playerPositioner->totalDistance : 0;

    for (Entrant& entrant : _entrants) {
        const auto* positioner = entrant.racer ? entrant.racer->Owner().Get<Pelto_RacePositioner>() : nullptr;
        if (!positioner || !entrant.racer->CarController())
            continue;
        Balance(entrant, positioner->totalDistance - playerProgress);
        // Cars without control, such as those waiting on the grid, stand still by design and must
        // not be moved as stuck.
        if (entrant.racer->CarController()->canControl)
            Unstick(entrant, *positioner);
    }
}

void Pelto_MissionObjective_Race::Balance(const Entrant& entrant, float lead) const {
    Zelk_CarController& car = *entrant.racer->CarController();
    // Stays in force while the lead lies between the boost and slow thresholds. A positive lead
    // means that the racer is ahead of the player.
    float throttle = entrant.origMaxThrottle * _initialThrottleMultiplier;
    if (lead >= _aheadStopThreshold) {
        throttle = HeldBackThrottle;
        // Keeps SlowDown from speeding up a car that is already below the floor.
        if (car.absoluteSpeed() > _minSpeedWhenAhead)
            SlowDown(car, _maxBrakeDeceleration, _minSpeedWhenAhead);
    } else if (lead >= _aheadSlowThreshold) {
        // With thresholds of 50 and 100, for example, a lead of 75 gives an excess of 0.5, hence a
        // throttle of 0.4 and a quarter of the greatest deceleration.
        const float excess = InverseLerp(_aheadSlowThreshold, _aheadStopThreshold, lead);
        throttle = Lerp(EasingThrottle, HeldBackThrottle, excess);
        if (car.absoluteSpeed() > _minSpeedWhenAhead + EasingSpeedMargin)
            SlowDown(car, EasingBrakeShare * _maxBrakeDeceleration * excess, _minSpeedWhenAhead);
    } else if (lead <= -_behindBoostThreshold) {
        throttle = BoostedThrottle;
    }
    if (Zelk_AI* driver = entrant.racer->AI())
        driver->maxThrottle = throttle;
}

void Pelto_MissionObjective_Race::Unstick(Entrant& entrant, const Pelto_RacePositioner& positioner) {
    // Both signs are needed: a fast car may gain no distance for a moment, and a slow one may
    // still be getting ahead.
    const bool stuck = positioner.totalDistance - entrant.lastDistance < _stuckProgressEpsilon &&
                       entrant.racer->CarController()->absoluteSpeed() < _stuckSpeedKphThreshold;
    // A single frame that is not stuck sets the timer back to 0, so the time must be unbroken.
    entrant.stuckTimer = stuck ? entrant.stuckTimer + Time::Delta() : 0;
    entrant.lastDistance = positioner.totalDistance;
    if (entrant.stuckTimer >= _teleportIfStuckSeconds) {
        // Gives the car the full time again before another teleport.
        entrant.stuckTimer = 0;
        TeleportRacerToWaypoint(*entrant.racer, positioner.currentWaypointIndex);
    }
}

void Pelto_MissionObjective_Race::TeleportRacerToWaypoint(APelto_Vehicle& racer, int waypointIndex) {
    WaypointPaths::PutCarOn(waypointPath, waypointIndex, racer.CarController());
}

void Pelto_MissionObjective_Race::SetRacer(APelto_Vehicle& newVehicle) {
    const auto* first = Owner().GetInChildren<APelto_Vehicle>(Inactive::Include);
    // The first racer found is replaced, unless it is the new one itself. It is destroyed before
    // the list is rebuilt, so that the list does not pick it up.
    if (first && first != &newVehicle)
        first->Owner().DestroyNow();
    GetAllRacers();
    // A vehicle among the descendants was just collected; adding it here as well would list it
    // twice.
    if (!newVehicle.Owner().IsWithin(Owner()))
        racers.emplace_back(newVehicle);
}

std::vector<std::string> Pelto_MissionObjective_Race::CheckErrors() {
    constexpr const char* Advice = ", please select it in the scene or create a new one!";
    std::vector<std::string> messages;
    // Looks at the list as it stands, so racers that have not been collected yet are reported as
    // missing.
    if (racers.empty())
        messages.push_back("Missing racer vehicles, assign or create new racer vehicles in the scene!");
    if (!waypointPath)
        messages.push_back("Waypoint path is not selected for " + Name() + Advice);
    if (!finisher)
        messages.push_back("Finisher is not selected for " + Name() + Advice);
    return messages;
}
