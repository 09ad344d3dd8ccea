#pragma once

#include "driving_modes/core/IPelto_CheckEditorError.h"
#include "driving_modes/core/Pelto_GameStates.h"
#include "driving_modes/missions/APelto_Mission.h"

/// A race against the computer-driven cars among its children. It ranks the player, keeps the racers near and puts
/// back those that are stuck. `percentage` is the player's place, out of `percentageOver`.
class Pelto_MissionObjective_Race : public APelto_Mission, public IPelto_CheckEditorError {
public:
    static constexpr auto GameMode = Pelto_GameModes::Mode::Race;

    engine::Ref<Zelk_AIWaypointsContainer> waypointPath;
    engine::Ref<Pelto_MissionObjective_Race_Finisher> finisher;
    float _teleportIfStuckSeconds = 3;
    float _stuckSpeedKphThreshold = 2;
    float _stuckProgressEpsilon = 1;  ///< metres in a frame
    float _aiAggressiveness = 1.4f;
    float _initialThrottleMultiplier = 0.85f;
    float _aheadSlowThreshold = 15;    ///< metres of lead at which a racer eases off
    float _aheadStopThreshold = 30;    ///< metres of lead at which it is held back hardest
    float _behindBoostThreshold = 15;  ///< metres behind at which it is boosted
    float _minSpeedWhenAhead = 25;     ///< km/h
    float _maxBrakeDeceleration = 12;  ///< m/s per second
    FIELDS(Pelto_MissionObjective_Race, waypointPath, finisher, _teleportIfStuckSeconds, _stuckSpeedKphThreshold,
           _stuckProgressEpsilon, _aiAggressiveness, _initialThrottleMultiplier, _aheadSlowThreshold,
           _aheadStopThreshold, _behindBoostThreshold, _minSpeedWhenAhead, _maxBrakeDeceleration)

    std::vector<engine::Ref<APelto_Vehicle>> racers;
    std::vector<engine::Ref<Pelto_RacePositioner>> positioners;  ///< the player's and the racers', the leader's first
    int remainingRacers = 0;
    int totalRacers = 0;

    Pelto_MissionObjective_Race() : APelto_Mission("Win The Race!", 135) {}

    /// Collects the racers, and records their present poses as the grid.
    void Initialize();
    void GetAllRacers();
    /// Gives the player and every racer a positioner at the start of the path, and counts them as the field.
    void ResetPositioners();
    /// Puts the racers back on the grid.
    void Restart();
    void Completed(bool success);
    /// Makes every racer's engine stronger, for the next run.
    void StrengthenRacers(float torqueFactor);

    void BalanceAndUnstuckRacers(Pelto_Player& player);
    void TeleportRacerToWaypoint(APelto_Vehicle& racer, int waypointIndex);
    /// Below 0 when the first is ahead.
    static int SortOrder(const Pelto_RacePositioner& positioner1, const Pelto_RacePositioner& positioner2);

    /// For authoring: the new vehicle takes the place of the first racer.
    void SetRacer(APelto_Vehicle& newVehicle);
    std::vector<std::string> CheckErrors() override;

private:
    /// What the race remembers of each racer, from the last Initialize.
    struct Entrant {
        engine::Ref<APelto_Vehicle> racer;
        engine::Pose gridPose;
        float origMaxThrottle = 1;
        float origAggressiveness = 2;
        float lastDistance = 0;
        float stuckTimer = 0;
    };

    void OnCreate() override { Initialize(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Pelto_Events_OnMissionStarted();

    bool RequireRacers();
    void ClearStandings();
    void RankPlayer(const Pelto_Player* player);
    void Balance(const Entrant& entrant, float lead) const;
    void Unstick(Entrant& entrant, const Pelto_RacePositioner& positioner);

    std::vector<Entrant> _entrants;
};
