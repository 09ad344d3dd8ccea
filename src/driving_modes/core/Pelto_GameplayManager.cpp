/*
 * Takes a scene from placing the player's car through countdown, timed play and result, back to
 * the default mission. A marker leads through EnteredMarker and BeginMission to a countdown
 * routine, which sets the game state; OnFrame notices the change, gives or takes the player's
 * control and runs the clocks. MissionCompleted ends a mission, whether it is called from outside
 * or by the expired time limit. The marker name kept on entry labels the quest events and the
 * analytics of both start and finish. Beside this, a repeating call turns score into profile
 * money, and pausing or quitting the application saves.
 */
#include "driving_modes/core/Pelto_GameplayManager.h"

#include "driving_modes/core/Pelto.h"
#include "driving_modes/core/Pelto_Events.h"
#include "driving_modes/core/Pelto_Player.h"
#include "driving_modes/core/Pelto_PlayerVehicles.h"
#include "driving_modes/core/Pelto_SaveGameManager.h"
#include "driving_modes/core/Pelto_Settings.h"
#include "driving_modes/missions/Pelto_Marker.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race.h"
#include "driving_modes/missions/Pelto_MissionPlaces.h"
#include "driving_modes/routes/RaceChevronPathIndicator.h"
#include "driving_modes/ui/Pelto_UI_Informer.h"
#include "driving_modes/ui/Pelto_UI_Manager.h"
#include "engine/core/Workers.h"
#include "engine/storage/Preferences.h"
#include "foundation/analytics/FirebaseManager.h"
#include "foundation/context/RuntimeServices.h"
#include "foundation/quest_events/QuestEventBus.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle/effects/Zelk_Lights.h"
#include "vehicle_control/customization/Zelk_Customizer.h"
#include "vehicle_control/traffic/Mirn_CarController.h"
#include "vehicle_control/traffic/Mirn_SceneManager.h"

using namespace engine;
using Tavrin::Analytics::FirebaseManager;
using Tavrin::Quests::QuestEventBus;
namespace QuestEvents = Tavrin::Quests::QuestEvents;

namespace {

constexpr float LightsCheckDelay = 1.5f;  ///< seconds
constexpr float MoneyInterval = 1;        ///< seconds
constexpr float RematchTorqueFactor = 1.5f;

/// A listener that hands a player event to the HUD, when the scene has one.
auto ToHud(void (Pelto_UI_Manager::*handler)(Pelto_Player&)) {
    // The HUD is looked up when the event arrives and not when the listener is added, so it may
    // appear later or be absent.
    return [handler](Pelto_Player& player) {
        if (Pelto_UI_Manager* hud = Pelto_UI_Manager::Instance())
            (hud->*handler)(player);
    };
}

// Yields null without a catalogue or for an index outside it: with 3 vehicles, 0 to 2 are valid.
// Callers have to check.
const Zelk_CarController* CatalogueVehicle(int index) {
    const Pelto_PlayerVehicles* catalogue = Pelto_PlayerVehicles::Instance();
    if (!catalogue || index < 0 || index >= std::ssize(catalogue->playerVehicles))
        return nullptr;
    return catalogue->playerVehicles[index].vehicle;
}

// Can be called again for the same car, because GetOrAdd reuses the indicator that is there.
// Without a configuration in the settings, the indicator keeps its own.
void EnsureChevronIndicator(const Pelto_Player* player) {
    if (!player)
        return;
    auto& indicator = player->Owner().GetOrAdd<RaceChevronPathIndicator>();
    if (const auto& config = Pelto_Settings::OrDefaults().raceChevronPathIndicatorConfig)
        indicator.SetConfig(config);
}

Pelto_SpawnPoint& CreateDefaultSpawnPoint() {
    Log::Error("Spawn point couldn't found, creating it at vector3 zero. Be sure to create a spawn point and assign it "
               "in the Pelto_GameplayManager!");
    Object& object = Object::Create("Pelto_SpawnPoint");
    object.SetPosition(Pelto_SpawnPoint::DefaultPosition);
    return object.Add<Pelto_SpawnPoint>();
}

/// The next run of the race then pays twice as much, against stronger opponents.
void PayReward(Pelto_MissionObjective_Race& race) {
    // The reward goes to the storage service's money, which is separate from the profile money
    // that Pelto::ChangeMoney edits.
    if (Tavrin::Services::StorageService* storage = Tavrin::Services::RuntimeServices::Storage()) {
        const int before = storage->GetMoney();
        storage->AddMoney(race.reward);
        Log::Info(Format("[Race] Reward: {0}, Money: {1} -> {2}", race.reward, before, storage->GetMoney()));
    } else {
        Log::Error("[Race] RuntimeServices.Storage is null! Cannot add reward.");
    }
    // A reward of 500 becomes 1000 for the next win, then 2000. The saturating sum stops at the
    // integer limit instead of overflowing.
    race.reward = SaturatingAdd(race.reward, race.reward);
    race.StrengthenRacers(RematchTorqueFactor);
}

// The message is put together before PayReward doubles the reward, so it shows the amount that
// this win pays. In the other order, a race for 500 would announce 1000.
void Celebrate(APelto_Mission& mission) {
    if (!mission.missionCompletedInfo.empty()) {
        const std::string rewardLine = mission.rewardPlayer ? Format("\nRewarded: $ {0}!", mission.reward) : "";
        Pelto_UI_Informer::Tell(mission.missionCompletedInfo + rewardLine);
    }
    auto* race = dynamic_cast<Pelto_MissionObjective_Race*>(&mission);
    // A race whose reward is 0 or less pays nothing and leaves its opponents as they are.
    if (race && race->rewardPlayer && race->reward >= 1)
        PayReward(*race);
}

}  // namespace

Pelto_GameplayManager* Pelto_GameplayManager::Instance() {
    return CachedOrFound(instance);
}

Pelto_Player* Pelto_GameplayManager::CurrentPlayer() {
    const Pelto_GameplayManager* controller = Instance();
    return controller ? controller->player.Get() : nullptr;
}

// Compares the owning objects of the two players. Yields null when the collider has no player or
// the scene has no current one.
Pelto_Player* Pelto_GameplayManager::GameplayPlayerOf(const Collider& collider) {
    Pelto_Player* owner = Pelto_Player::Of(collider);
    Pelto_Player* player = CurrentPlayer();
    return owner && player && &owner->Owner() == &player->Owner() ? player : nullptr;
}

// The default mission does not count as being on a mission, although it can have a countdown and a
// time limit like the others.
bool Pelto_GameplayManager::OnMission() const {
    return currentMission && defaultMission && currentMission.Get() != defaultMission.Get();
}

Pelto_MissionObjective_Race* Pelto_GameplayManager::CurrentRace() const {
    return OnMission() ? dynamic_cast<Pelto_MissionObjective_Race*>(currentMission.Get()) : nullptr;
}

void Pelto_GameplayManager::OnCreate() {
    // A scene can be loaded from a paused game, and Pelto::RestartGame does not restore the time
    // scale or the sound. Without this, the new scene would start frozen and silent.
    Pelto::ResumeGame();
    // SpawnPlayer uses this copy and does not read the profile again, so a vehicle chosen later in
    // the profile has no effect on it.
    lastSelectedVehicleIndex = Pelto::GetVehicle();
    defaultMission = Pelto_Settings::OrDefaults().defaultMission;
    currentMission = defaultMission;
    gameState_Old = gameState;
}

void Pelto_GameplayManager::OnEnable() {
    Pelto_Events::OnLocalPlayerBusted.Add(this, ToHud(&Pelto_UI_Manager::PlayerBusted));
    Pelto_Events::OnLocalPlayerReleased.Add(this, ToHud(&Pelto_UI_Manager::PlayerReleased));
    Pelto_Events::OnLocalPlayerWrecked.Add(this, ToHud(&Pelto_UI_Manager::PlayerWrecked));
}

// Removes by the same key, this, that OnEnable added with. While the manager is disabled, these
// events do not reach the HUD through it.
void Pelto_GameplayManager::OnDisable() {
    Pelto_Events::OnLocalPlayerBusted.RemoveAll(this);
    Pelto_Events::OnLocalPlayerReleased.RemoveAll(this);
    Pelto_Events::OnLocalPlayerWrecked.RemoveAll(this);
}

// The player comes first, so that the car is already known when the countdown's state change
// decides whether it can be controlled.
void Pelto_GameplayManager::OnStart() {
    if (spawnPlayerOnStart)
        SpawnPlayer();
    else
        AdoptExistingPlayer();
    if (startMissionOnStart)
        StartMission(float(countdownToStart));
    CallAfter(LightsCheckDelay, [this] { CheckIsDay(); });
    CallEvery(MoneyInterval, MoneyInterval, [this] { SaveMoneyInterval(); });
}

// A player assigned in the scene wins over one that could be found. Unlike SpawnPlayer, this
// raises no spawn event, so its listeners hear nothing of an adopted player.
void Pelto_GameplayManager::AdoptExistingPlayer() {
    if (!player && findExistingPlayerIfMissing)
        player = Scene::Find<Pelto_Player>();
    EnsureChevronIndicator(player);
    if (!player) {
        Log::Error("Pelto_GameplayManager: No player assigned/found. Add Pelto_Player to your vehicle and assign it to "
                   "Pelto_GameplayManager.player, or enable spawnPlayerOnStart.");
    }
}

void Pelto_GameplayManager::SpawnPlayer() {
    // Looked up before anything is destroyed, so an index without a vehicle leaves the present
    // player in place.
    const Zelk_CarController* vehicleTemplate = CatalogueVehicle(lastSelectedVehicleIndex);
    if (!vehicleTemplate) {
        Log::Error(Format("Pelto_GameplayManager: The catalogue has no vehicle {0}.", lastSelectedVehicleIndex));
        return;
    }
    if (player) {
        Log::Error("Scene already includes player vehicle named " + player->Name() + ", Destroying it!");
        player->Owner().Destroy();
    }
    if (!spawnPoint)
        spawnPoint = CreateDefaultSpawnPoint();

    const Object& place = spawnPoint->Owner();
    const bool engineRunning = Pelto_Settings::OrDefaults().startEngineAtStart;
    Zelk_CarController& car =
        Zelk::SpawnZelk(*vehicleTemplate, place.Position(), place.Rotation(), true, true, engineRunning);
    player = car.Owner().Require<Pelto_Player>();
    EnsureChevronIndicator(player);
    PrepareSpawnedCar(car);
    // Raised last, so that listeners meet a car whose lights and customization are already set up.
    Pelto_Events::Event_OnLocalPlayerSpawned(*player);
}

// Lights and customizer are both optional: a car that lacks one is still used, with a warning in
// the log.
void Pelto_GameplayManager::PrepareSpawnedCar(Zelk_CarController& car) const {
    if (Zelk_Lights* lights = car.Lights()) {
        lights->lowBeamHeadlights = !isDay;
    } else {
        Log::Warning("Lights couldn't found on this player vehicle named " + car.Name() +
                     ", please add lights component through the Zelk_CarController!");
    }
    if (Zelk_Customizer* customizer = car.Customizer()) {
        customizer->Load();
        customizer->Initialize();
    } else {
        Log::Warning("Customizer couldn't found on this player vehicle named " + car.Name() +
                     ", please add customizer component through the Zelk_CarController!");
    }
}

// A marker without a mission changes nothing. Otherwise the name has to be stored before
// BeginMission, because the countdown routine publishes it. Only the completed flag is cleared
// here; the earlier success and completed marker name stay until the next result.
void Pelto_GameplayManager::EnteredMarker(Pelto_Marker& marker) {
    if (!marker.connectedMission) {
        Log::Error("Mission objective is missing on the marker named : " + marker.Name() +
                   ", please create a new mission objective or assign a mission objective for this marker!");
        return;
    }
    APelto_Mission& mission = *marker.connectedMission;
    lastEnteredMarkerName = marker.Name();
    lastMissionCompleted = false;

    if (player && mission.transportToThisLocation) {
        const Object& start = mission.transportToThisLocation->Owner();
        Zelk::Transport(player->CarController(), start.Position(), start.Rotation());
    }
    EnsureChevronIndicator(player);
    BeginMission(mission);
}

void Pelto_GameplayManager::BeginMission(APelto_Mission& mission) {
    // Has to come before StartMission, whose routine takes the time limit from the current
    // mission.
    currentMission = mission;
    mission.SetRunning(true);
    StartMission(mission.CountDownSeconds());
    Pelto_UI_Informer::Tell(mission.misssionStartInfo);
    // With traffic, the cars are only cleared away for the start. Without it, the traffic stays
    // off until MissionCompleted switches it on again.
    if (mission.traffic)
        Pelto::DisableTrafficForAWhile();
    else
        Pelto::ToggleTrafficPermanently(false);
    Pelto_Events::Event_OnMissionChanged();
}

void Pelto_GameplayManager::StartMission(float countDown) {
    StartRoutine(StartModeWithCountDown(countDown));
}

Routine Pelto_GameplayManager::StartModeWithCountDown(float countDown) {
    // Lets the routine see whether a mission ended during its wait. If the count was 2 and the
    // mission is left in the countdown, it is 3 afterwards and no race start is reported.
    const int missionsEndedBefore = _missionsEnded;
    // Set already at the countdown, but RunClocks counts only in Started: a limit of 60 seconds is
    // still whole after a countdown of 3.
    timeLimit = currentMission && currentMission->timeLimited ? currentMission->time : NoTimeLimit;
    gameState = GameState::Countdown;
    Pelto_Events::Event_OnMissionCountdownStarted();

    co_await Seconds(countDown);

    gameState = GameState::Started;
    Pelto_Events::Event_OnMissionStarted();
    const bool leftMeanwhile = _missionsEnded != missionsEndedBefore;
    // The name is empty until a marker has been entered, so the default mission that starts with
    // the scene is not reported as a race.
    if (!lastEnteredMarkerName.empty() && !leftMeanwhile) {
        QuestEventBus::Publish(QuestEvents::RaceStarted, lastEnteredMarkerName);
        FirebaseManager::LogRaceStarted(lastEnteredMarkerName);
    }
}

// The result is reported and celebrated while currentMission is still the ended one. The event
// comes last, when the default mission is back and the limit is gone, so a listener that asks
// OnMission gets false.
void Pelto_GameplayManager::MissionCompleted(bool success) {
    ++_missionsEnded;
    ReportResult(success);
    if (APelto_Mission* mission = currentMission) {
        if (success)
            Celebrate(*mission);
        else
            Pelto_UI_Informer::Tell(mission->missionFailedInfo);
        mission->SetRunning(false);
    }
    // Done after each mission, also after one that kept its traffic, so BeginMission's choice
    // never outlasts the mission.
    Pelto::ToggleTrafficPermanently(true);
    currentMission = defaultMission;
    timeLimit = NoTimeLimit;
    Pelto_Events::Event_OnMissionCompleted();
}

// The fields are set before the quest event is published, so its listeners can already read the
// result. A failed mission sets the completed flag and marker name too; only lastMissionSuccess
// tells the two apart.
void Pelto_GameplayManager::ReportResult(bool success) {
    lastCompletedMarkerName = lastEnteredMarkerName;
    lastMissionCompleted = true;
    lastMissionSuccess = success;
    if (lastEnteredMarkerName.empty())
        return;
    QuestEventBus::Publish(success ? QuestEvents::RaceFinished : QuestEvents::RaceFailed, lastEnteredMarkerName);
    FirebaseManager::LogRaceFinished(lastEnteredMarkerName, success, success ? 1 : 0);
}

void Pelto_GameplayManager::AddTime(int seconds) {
    // NoTimeLimit is -1, so adding 10 to it would give an untimed mission a limit of 9 seconds.
    if (timeLimit == NoTimeLimit)
        return;
    timeLimit += float(seconds);
    Pelto_UI_Informer::Tell("Added " + ToText(seconds) + (seconds > 1 ? " seconds!" : " second!"));
}

void Pelto_GameplayManager::PayFineToBeFree() {
    if (!player)
        return;
    // The fine is negated to take money away, and its fraction is dropped: 250.75 costs 250.
    Pelto::ChangeMoney(TruncateToInt(-player->policeFineMoney));
    player->ReleaseFromBusted();
}

// The state change is handled before the clocks run, so the car can already be controlled in the
// frame that first counts time.
void Pelto_GameplayManager::OnFrame() {
    NoticeStateChange();
    if (gameState == GameState::Started)
        RunClocks();
    timeSinceGameStart = Max(timeSinceGameStart, 0);
}

// Compares once a frame, so a state that is set and replaced between two frames is not reported.
void Pelto_GameplayManager::NoticeStateChange() {
    if (gameState == gameState_Old)
        return;
    // Started is the only state in which the car can be driven; a countdown holds it. With the
    // option off, the car's control is left alone.
    if (controlPlayerCanControlByGameState && player && player->CarController())
        player->CarController()->canControl = gameState == GameState::Started;
    Pelto_Events::Event_GameStateChanged(gameState);
    gameState_Old = gameState;
}

void Pelto_GameplayManager::RunClocks() {
    timeSinceGameStart += Time::Delta();
    if (timeLimit == NoTimeLimit)
        return;
    timeLimit -= Time::Delta();
    if (timeLimit > 0)
        return;
    // Cleared even when no mission is to be failed. Otherwise a limit that ran out on the default
    // mission would count on below 0 and arrive here each frame.
    timeLimit = NoTimeLimit;
    if (OnMission())
        MissionCompleted(false);
}

// Both lists can hold empty entries, which are skipped. Player and other vehicles have their
// headlights set directly, while traffic cars are only told that it is night.
void Pelto_GameplayManager::CheckIsDay() const {
    for (Zelk_CarController* vehicle : Zelk_SceneManager::Instance().allVehicles) {
        if (vehicle && vehicle->Lights())
            vehicle->Lights()->lowBeamHeadlights = !isDay;
    }
    if (const Mirn_SceneManager* traffic = Mirn_SceneManager::Existing()) {
        for (Mirn_CarController* vehicle : traffic->allVehicles)
            if (vehicle)
                vehicle->isNight = !isDay;
    }
}

// Pays the difference since the last run: a score that goes from 120 to 150 adds 30, and one that
// falls to 100 takes 20 away. The first run counts from 0. An unchanged score is skipped, which
// spares a profile write and a money event each second.
void Pelto_GameplayManager::SaveMoneyInterval() {
    if (!player)
        return;
    const float score = player->Score();
    if (score != oldScore)
        Pelto::ChangeMoney(TruncateToInt(score - oldScore));
    oldScore = score;
}

// Mobile platforms can end a paused application without a quit call, so this may be the last
// chance to save.
void Pelto_GameplayManager::OnApplicationPause(bool paused) {
    if (paused)
        EmergencySaveAll();
}

// The profile is written on a worker and the preferences on the calling thread. The log line says
// only "initiated" because the worker may not have finished by then.
void Pelto_GameplayManager::EmergencySaveAll() {
    Workers::RunDetached([] {
        // The caller has moved on by the time the write can fail, so the failure is caught and
        // logged inside the worker.
        try {
            Pelto_SaveGameManager::Save();
        } catch (const std::exception& failure) {
            Log::Error(Format("[Pelto_GameplayManager] Emergency save failed: {0}", failure.what()));
        }
    });
    if (Preferences::Flush())
        Log::Info("[Pelto_GameplayManager] Emergency save initiated");
    else
        Log::Error("[Pelto_GameplayManager] Saving the preference store failed.");
}
