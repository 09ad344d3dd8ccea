/*
 * Tracks the driving status of the player's car, frame by frame and on contacts. A frame clamps
 * damage and felony, then stops early if the car cannot be controlled or time stands still.
 * Otherwise it refreshes the two police flags first, because scores, felony and the arrest gauge
 * all read them, and goes on to the reset key and the distance from the track. Collisions add
 * damage and felony on a path of their own, and both an arrest and a wreck switch control off and
 * raise an event.
 */
#include "driving_modes/core/Pelto_Player.h"

#include "driving_modes/core/Pelto_Events.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/core/Pelto_SceneManager.h"
#include "driving_modes/missions/Pelto_AI_Cop.h"
#include "driving_modes/missions/Pelto_CopsManager.h"
#include "driving_modes/missions/Pelto_MissionPlaces.h"
#include "driving_modes/missions/Pelto_RacePositioner.h"
#include "driving_modes/missions/WaypointPaths.h"
#include "driving_modes/ui/Pelto_UI_Informer.h"
#include "engine/input/Keyboard.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/drivetrain/Zelk_Axle.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"

using namespace engine;

namespace {

constexpr float Full = 100;  ///< of damage, felony and the arrest gauge

// Speeds are km/h, times seconds.
constexpr float SpeedingFrom = 80;
constexpr float SpeedingScoresAfter = 2;
constexpr float TrickScoresAfter = 0.5f;
constexpr float StuntWorth = 5;
constexpr float DriftWorth = 10;
constexpr float DriftSlip = 0.25f;

// Multiplied by felony and its multiplier: a felony of 50 at 0.02 costs 50 * 0.02 * 30 = 30 a
// second.
constexpr float FineRate = 30;
constexpr float EscapeSpeed = 40;
constexpr float WantedFelony = 25;
constexpr float RepeatedRammingFelony = 10;

constexpr float PoliceNearbyDistance = 100;  ///< metres

constexpr float HarmlessContactSpeed = 5;  ///< m/s
// An impulse of 6000 N s costs 2 points of damage while damageMP is 1.
constexpr float ImpulsePerDamage = 3000;   ///< N s

constexpr Key ResetKey = Key::R;
constexpr float ResetBelowSpeed = 25;
constexpr float ResetCoolDown = 2;
constexpr float ResetLift = 2;  ///< metres
constexpr float HardResetHold = 3;

/// Each call advances the wheel's filter.
float ReadRearSlip(Zelk_CarController& car) {
    // The left rear wheel stands for the whole axle. A car without that axle or wheel reads as not
    // slipping, so it earns no drift score.
    const Zelk_Axle* axle = car.RearAxle();
    return axle && axle->leftWheelCollider ? axle->leftWheelCollider->SidewaysSlip() : 0;
}

}  // namespace

Pelto_Player* Pelto_Player::Of(const Collider& collider) {
    return collider.Owner().GetInParents<Pelto_Player>();
}

Zelk_CarController* Pelto_Player::CarController() {
    if (!carController)
        carController = Owner().Get<Zelk_CarController>();
    return carController;
}

bool Pelto_Player::CanControl() {
    return CarController() && CarController()->canControl;
}

bool Pelto_Player::OnMission() {
    const Pelto_GameplayManager* controller = SceneManager().GameplayManager();
    return controller && controller->OnMission();
}

void Pelto_Player::OnCreate() {
    if (vehicleSaveName.empty())
        vehicleSaveName = "Player_" + Name();
}

void Pelto_Player::OnFrame() {
    // HitPolice and KeepUp add to felony without a limit, so 95 + 10 stands at 105 until this line
    // brings it back to 100.
    damage = Clamp(damage, 0, Full);
    felony = Clamp(felony, 0, Full);
    if (!CanControl()) {
        // Without control the cool-down, the hold of the reset key, the garage time and the arrest
        // gauge all start over, so nothing half counted carries on when control returns. Scores,
        // felony and damage stay.
        resettedTime = resettedTimeForHardReset = timeForGarage = busting = 0;
        ClearScoreTimers();
        return;
    }
    // Felony grows by the frame, and a reset should not be had from the pause panel.
    if (Time::Scale() == 0)
        return;

    policeNearby = PoliceNearby();
    inPursue = PoliceInPursue();
    timeForGarage = garaging ? timeForGarage + Time::Delta() : 0;
    Scores();
    CheckBusted();
    CheckReset();
    CheckTrackDistance();
}

bool Pelto_Player::PoliceNearby() {
    const Pelto_CopsManager* police = Pelto_CopsManager::Instance();
    // Empty entries in the list are skipped, and a distance of exactly 100 m no longer counts as
    // near.
    return police && std::ranges::any_of(police->allCops, [this](const Pelto_AI_Cop* cop) {
               return cop && Distance(cop->Owner().Position(), Owner().Position()) < PoliceNearbyDistance;
           });
}

bool Pelto_Player::PoliceInPursue() {
    const Pelto_CopsManager* police = Pelto_CopsManager::Instance();
    return police && std::ranges::any_of(police->allCops, [this](const Pelto_AI_Cop* cop) {
               return cop && cop->InPursue() && cop->targetChase.Get() == this;
           });
}

void Pelto_Player::ClearScoreTimers() {
    speedingTime = stuntingTime = driftingTime = 0;
}

void Pelto_Player::Scores() {
    if (busted) {
        ClearScoreTimers();
        return;
    }
    // The fine grows only while a chasing car exists and some police car is near; they need not be
    // the same one.
    if (inPursue && policeNearby)
        policeFineMoney += Time::Delta() * felony * felonyMultiplier * FineRate;

    Zelk_CarController& car = *CarController();
    // At 100 km/h with a multiplier of 1, one second is worth 100 points before the stunt or drift
    // factor.
    const float gain = car.absoluteSpeed() * scoreMultiplier * Time::Delta();
    // KeepUp is called in each frame that scores, with the offence as an argument, because the
    // call with false is what sets the timer back to zero. Guarding the call with the condition
    // would let separate bursts add up.
    if (KeepUp(speedingTime, car.absoluteSpeed() >= SpeedingFrom) >= SpeedingScoresAfter)
        score_Speed += gain;
    if (KeepUp(stuntingTime, !car.IsGrounded() && car.speed > SpeedingFrom) >= TrickScoresAfter)
        score_Stunt += gain * StuntWorth;
    // The slip counts by size, whichever way the car slides. A slip of 0.5 at 100 km/h and a
    // multiplier of 1 brings about 100 * 0.5 * 10 = 500 points a second.
    if (KeepUp(driftingTime, Abs(ReadRearSlip(car)) > DriftSlip) >= TrickScoresAfter)
        score_Drift += gain * Abs(ReadRearSlip(car)) * DriftWorth;
}

/// Runs the timer of one offence and answers it. The longer it goes on, the more the police nearby mind it.
float Pelto_Player::KeepUp(float& timer, bool offending) {
    timer = offending ? timer + Time::Delta() : 0;
    // Felony rises from the first frame of an offence, before its score threshold is reached. One
    // second in, at the default 0.02, a frame adds 1 * 0.02, and offences committed together add
    // up.
    if (policeNearby)
        felony += timer * felonyMultiplier;
    return timer;
}

void Pelto_Player::CheckBusted() {
    // Look at the full gauge before draining it: Busting stops at 100, so draining first could
    // leave it just below and the arrest would not come.
    if (busting >= Full)
        Busted();
    // While chased, the gauge drains only at 40 km/h or more with police near; a chased car with
    // no police near keeps its level. At 20 a second a full gauge takes 5 seconds to empty.
    const bool outrunning = policeNearby && CarController()->absoluteSpeed() >= EscapeSpeed;
    if (!inPursue || outrunning)
        busting -= Time::Delta() * bustingMP;
    busting = Clamp(busting, 0, Full);
}

bool Pelto_Player::CanBeArrested() {
    return CanControl() && Alive() && !busted;
}

void Pelto_Player::Busting() {
    // Each call adds a frame's worth, so two calls in one frame fill the gauge twice as fast.
    if (CanBeArrested())
        busting = Clamp(busting + Time::Delta() * bustingMP, 0, Full);
}

void Pelto_Player::Busted() {
    if (!CanBeArrested())
        return;
    // Set before the event, so listeners find the player already busted, and a second call is
    // turned away by CanBeArrested.
    busted = true;
    Zelk::SetControl(*CarController(), false);
    Pelto_Events::Event_OnLocalPlayerBusted(*this);
}

void Pelto_Player::ReleaseFromBusted() {
    if (!Alive() || !busted)
        return;
    // The gauge must be emptied along with the flag, or a full one would lead CheckBusted straight
    // to a new arrest. Damage and the fine are left alone.
    felony = busting = 0;
    busted = false;
    Zelk::SetControl(*CarController(), true);
    Pelto_Events::Event_OnLocalPlayerReleased(*this);
}

void Pelto_Player::OnCollisionEnter(const Collision& collision) {
    // Contacts after the wreck are dropped here, so the hit that brings damage to 100 is the only
    // one to reach Wrecked.
    if (!Alive() || Length(collision.relativeVelocity) < HarmlessContactSpeed)
        return;
    damage = Min(damage + Length(collision.impulse) / ImpulsePerDamage * damageMP, Full);
    if (!Alive()) {
        Wrecked();
        return;
    }
    if (collision.object && collision.object->GetInParents<Pelto_AI_Cop>())
        HitPolice();
}

void Pelto_Player::HitPolice() {
    if (!CanControl() || busted)
        return;
    // Below the wanted level a hit adds the whole 25, so 10 becomes 35; from there a further hit
    // adds 10 and gives 45.
    if (felony < WantedFelony)
        felony += WantedFelony;
    else if (felony > WantedFelony)
        felony += RepeatedRammingFelony;
}

void Pelto_Player::Wrecked() {
    Zelk::SetControl(*CarController(), false);
    Zelk::DeRegisterPlayerVehicle();
    Pelto_Events::Event_OnLocalPlayerWrecked(*this);
}

void Pelto_Player::CheckReset() {
    // Counts down ahead of the returns below, so the cool-down also passes while the car is fast
    // or the key is idle.
    resettedTime = Max(resettedTime - Time::Delta(), 0);
    const bool pressed = Keyboard::Pressed(ResetKey);
    const bool held = Keyboard::Held(ResetKey);
    if (CarController()->absoluteSpeed() > ResetBelowSpeed || (!pressed && !held))
        return;
    if (busting > 0) {
        Pelto_UI_Informer::Tell("You can't reset the vehicle in pursue!");
        return;
    }
    if (pressed) {
        if (resettedTime != 0)
            return;
        ResetVehicle();
    }
    if (held) {
        // Letting go of the key does not clear this sum: holds of 1 and 2 seconds together reach
        // the 3 that are needed.
        resettedTimeForHardReset += Time::Delta();
        if (resettedTimeForHardReset >= HardResetHold)
            HardResetVehicle();
    }
}

void Pelto_Player::ResetVehicle() {
    resettedTime = ResetCoolDown;
    // Only the heading is kept; zero pitch and roll are what put an overturned car back on its
    // wheels.
    Zelk::Transport(Owner().Position() + Axis::Up * ResetLift, Euler(0, Owner().WorldEuler().y, 0));
}

void Pelto_Player::HardResetVehicle() {
    // Cleared before the spawn point is looked for, so without one the hold starts again instead
    // of retrying in each frame.
    resettedTimeForHardReset = 0;
    const Pelto_GameplayManager* controller = SceneManager().GameplayManager();
    if (!controller || !controller->spawnPoint)
        return;
    const Object& place = controller->spawnPoint->Owner();
    Zelk::Transport(place.Position(), place.Rotation());
}

void Pelto_Player::CheckTrackDistance() {
    if (!IsOffTrack()) {
        trackTeleportTimer = 0;
        return;
    }
    trackTeleportTimer += Time::Delta();
    if (trackTeleportTimer >= teleportTimerThreshold) {
        // A teleport that leaves the car too far away is followed by another full wait, not by a
        // teleport in the next frame.
        trackTeleportTimer = 0;
        TeleportToTrack();
    }
}

bool Pelto_Player::IsOffTrack() {
    // The positioner outlives its race, and other missions have no track.
    const Pelto_GameplayManager* controller = SceneManager().GameplayManager();
    if (!controller || !controller->CurrentRace())
        return false;
    const auto* positioner = Owner().Get<Pelto_RacePositioner>();
    return positioner && positioner->currentWaypoint &&
           Distance(Owner().Position(), positioner->currentWaypoint->Position()) > maxDistanceFromTrack;
}

void Pelto_Player::TeleportToTrack() {
    if (const auto* positioner = Owner().Get<Pelto_RacePositioner>())
        WaypointPaths::PutCarOn(positioner->waypointPath, positioner->currentWaypointIndex, CarController());
}
