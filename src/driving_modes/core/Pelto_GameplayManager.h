#pragma once

#include "driving_modes/core/APelto_Component.h"
#include "driving_modes/core/Pelto_GameStates.h"

namespace engine {
class Collider;
}

/// Runs the driving modes of a scene: the current mission with its countdown, time limit and result, and the turning of
/// the driving score into profile money.
class Pelto_GameplayManager : public APelto_Manager {
public:
    using GameState = Pelto_GameStates::GameState;

    static constexpr float NoTimeLimit = -1;

    bool spawnPlayerOnStart = true;   ///< the catalogue vehicle that the profile has selected
    bool startMissionOnStart = true;  ///< a countdown of the default mission
    bool findExistingPlayerIfMissing = true;
    bool controlPlayerCanControlByGameState = true;
    engine::Ref<Pelto_Player> player;
    engine::Ref<Pelto_SpawnPoint> spawnPoint;  ///< also where a hard reset leads
    int countdownToStart = 3;                  ///< seconds
    bool isDay = true;
    FIELDS(Pelto_GameplayManager, spawnPlayerOnStart, startMissionOnStart, findExistingPlayerIfMissing,
           controlPlayerCanControlByGameState, player, spawnPoint, countdownToStart, isDay)

    GameState gameState = GameState::Stopped;
    int lastSelectedVehicleIndex = 0;
    float timeLimit = NoTimeLimit;               ///< seconds left
    float timeSinceGameStart = 0;                ///< seconds spent in Started
    engine::Ref<APelto_Mission> currentMission;  ///< the default mission when none is played

    /// None when the scene has no active one.
    static Pelto_GameplayManager* Instance();
    /// The player of the scene's controller, or none.
    static Pelto_Player* CurrentPlayer();
    /// The controller's player when the collider belongs to its car; none for every other car.
    static Pelto_Player* GameplayPlayerOf(const engine::Collider& collider);

    bool OnMission() const;
    /// The race that is being played, or none.
    Pelto_MissionObjective_Race* CurrentRace() const;
    /// The object name of the last marker entered, which is the mission's id. It stays after the mission.
    const std::string& CurrentMissionMarkerName() const { return lastEnteredMarkerName; }
    bool LastMissionCompleted() const { return lastMissionCompleted; }
    bool LastMissionSuccess() const { return lastMissionSuccess; }
    const std::string& LastCompletedMissionMarkerName() const { return lastCompletedMarkerName; }

    void EnteredMarker(Pelto_Marker& marker);
    /// Makes a mission the current one and starts it, with the player where they are.
    void BeginMission(APelto_Mission& mission);
    /// Counts down to the start of the current mission.
    void StartMission(float countDown);
    void MissionCompleted(bool success);
    /// A mission without a time limit stays without one.
    void AddTime(int seconds);
    void PayFineToBeFree();
    void SpawnPlayer();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { EmergencySaveAll(); }

    void AdoptExistingPlayer();
    void PrepareSpawnedCar(Zelk_CarController& car) const;
    engine::Routine StartModeWithCountDown(float countDown);
    void ReportResult(bool success);
    void NoticeStateChange();
    void RunClocks();
    void CheckIsDay() const;
    void SaveMoneyInterval();
    static void EmergencySaveAll();

    static inline engine::Ref<Pelto_GameplayManager> instance;

    GameState gameState_Old = GameState::Stopped;
    std::string lastEnteredMarkerName;
    bool lastMissionCompleted = false;
    bool lastMissionSuccess = false;
    std::string lastCompletedMarkerName;
    engine::Ref<APelto_Mission> defaultMission;
    float oldScore = 0;
    int _missionsEnded = 0;  ///< tells a countdown that its mission was left
};
