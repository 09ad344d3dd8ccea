#pragma once

#include "driving_modes/core/APelto_Component.h"
#include "engine/physics/Listeners.h"

/// The driving status of the player's car, beside its controller: damage, scores, standing with the police, and the
/// ways back onto the road.
class Pelto_Player : public APelto_Component, public engine::ContactListener {
public:
    std::string vehicleSaveName;  ///< by default "Player_" and the object's name
    float damageMP = 1;
    float scoreMultiplier = 1;
    float felonyMultiplier = 0.02f;
    float bustingMP = 20;              ///< change of the arrest gauge per second
    float maxDistanceFromTrack = 100;  ///< metres from the race's current waypoint
    float teleportTimerThreshold = 3;  ///< seconds beyond that distance
    FIELDS(Pelto_Player, vehicleSaveName, damageMP, scoreMultiplier, felonyMultiplier, bustingMP, maxDistanceFromTrack,
           teleportTimerThreshold)

    float damage = 0;  ///< 0..100; at 100 the car is wrecked
    float score_Speed = 0;
    float score_Drift = 0;
    float score_Stunt = 0;
    float speedingTime = 0;  ///< seconds without a break, as are the next two
    float stuntingTime = 0;
    float driftingTime = 0;

    float felony = 0;   ///< 0..100; the police react from 25
    float busting = 0;  ///< the arrest gauge, 0..100
    bool policeNearby = false;
    bool inPursue = false;
    bool busted = false;
    float policeFineMoney = 0;  ///< never reset

    float timeForGarage = 0;  ///< seconds inside a garage marker
    bool garaging = false;

    /// The player whose car has that collider, or none.
    static Pelto_Player* Of(const engine::Collider& collider);

    Zelk_CarController* CarController();
    float Score() const { return (score_Speed + score_Drift + score_Stunt) * scoreMultiplier; }
    bool Alive() const { return damage < 100; }
    bool CanControl();
    bool OnMission();

    /// A police car stands within 100 m.
    bool PoliceNearby();
    /// A police car chases this car.
    bool PoliceInPursue();

    /// One frame's growth of the arrest gauge.
    void Busting();
    void Busted();
    void ReleaseFromBusted();
    /// Raises the felony for ramming a police car.
    void HitPolice();
    void Wrecked();

    /// Puts the car on the race's current waypoint. Does nothing for a car that has never raced.
    void TeleportToTrack();
    /// Lifts the car and sets it upright.
    void ResetVehicle();
    /// Takes the car back to the spawn point.
    void HardResetVehicle();

    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    void OnCreate() override;
    void OnFrame() override;

    bool CanBeArrested();
    void ClearScoreTimers();
    void Scores();
    float KeepUp(float& timer, bool offending);
    void CheckBusted();
    void CheckReset();
    void CheckTrackDistance();
    bool IsOffTrack();

    engine::Ref<Zelk_CarController> carController;
    float resettedTime = 0;              ///< seconds until the next reset is allowed
    float resettedTimeForHardReset = 0;  ///< seconds for which the reset key has been held in all
    float trackTeleportTimer = 2;
};
