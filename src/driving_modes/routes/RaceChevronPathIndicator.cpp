/*
 * Decides when the chevron window is shown and where it starts. While the component is enabled, a
 * loop ticks once a frame: it gathers a RaceContext, turns the player's waypoint into a start
 * index and hands that to MoveWindow, or clears the window when the context is gone. Mission
 * events reset the window and start a delayed first build beside the loop. Both coroutines run on
 * the token of _enableCts, which OnDisable cancels.
 */
#include "driving_modes/routes/RaceChevronPathIndicator.h"

#include "driving_modes/core/Pelto_Events.h"
#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/core/Pelto_Player.h"
#include "driving_modes/core/Pelto_Settings.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race.h"
#include "driving_modes/missions/Pelto_RacePositioner.h"
#include "driving_modes/missions/WaypointPaths.h"
#include "driving_modes/routes/ChevronStrip.h"
#include "vehicle_control/ai/Zelk_AIWaypointsContainer.h"

using namespace engine;
using Indicator = RaceChevronPathIndicator;
using Config = RaceChevronPathIndicatorConfig;

namespace {

Config Bounded(Config look) {
    // At least one strip, because ShiftWindowForward takes the front one unasked.
    look.segmentCount = std::max(look.segmentCount, 1);
    look.width = Max(look.width, 0.1f);
    for (float* length : {&look.groundOffset, &look.raycastUp, &look.raycastDown})
        *length = Max(*length, 0);
    // ShowPiece divides by the tile length, so it must stay above 0.
    for (float* divisor : {&look.metersPerChevronTile, &look.fadeInSeconds, &look.fadeOutSeconds})
        *divisor = Max(*divisor, 0.01f);
    return look;
}

/// The last piece starts at the last waypoint but one.
int GetDesiredStartIndex(const Zelk_AIWaypointsContainer& path, int playerWaypointIndex, int ahead) {
    // Needs two waypoints or more, which TryGetRaceContext checks; with fewer the upper bound
    // would be negative.
    const int lastPiece = WaypointPaths::Count(&path) - 2;
    // Of 10 waypoints the last piece is 8. A player at 3 with 2 ahead gives 5; a player at 9 is
    // first held to 8, and 8 + 2 is held to 8 again. The saturating sum keeps a huge setting from
    // overflowing.
    return ClampInt(SaturatingAdd(ClampInt(playerWaypointIndex, 0, lastPiece), ahead), 0, lastPiece);
}

}  // namespace

void Indicator::SetConfig(std::shared_ptr<Config> config) {
    _config = std::move(config);
    ApplyConfigIfAny();
}

void Indicator::ApplyConfigIfAny() {
    // The component's own config wins over the one in the settings.
    const auto asset = _config ? _config : Pelto_Settings::OrDefaults().raceChevronPathIndicatorConfig;
    // _look keeps its former values here. At first those are the defaults, which have no material,
    // so TryGetRaceContext reports not ready.
    if (!asset) {
        if (!std::exchange(_warnedMissingConfig, true))
            Log::Warning("RaceChevronPathIndicator: No config found. Assign it to "
                         "Pelto_Settings.raceChevronPathIndicatorConfig.");
        return;
    }
    _look = Bounded(*asset);
    if (!_look.segmentMaterial && !std::exchange(_warnedMissingMaterial, true))
        Log::Error("RaceChevronPathIndicator: segmentMaterial is null in config '" + asset->name + "'.");
    // Strips that already exist get the material here, as EnsurePool rebuilds them only for a
    // changed count or a lost strip.
    for (ChevronStrip* strip : _segments) {
        if (strip && _look.segmentMaterial)
            strip->SetMaterial(_look.segmentMaterial);
    }
}

void Indicator::OnCreate() {
    _player = Owner().Get<Pelto_Player>();
    // Must exist before the first EnsurePool, which OnEnable reaches through OnMissionChanged.
    _mesh = ChevronStrip::CreateSegmentMesh();
}

void Indicator::OnEnable() {
    // Comes first because the pool built by the next call takes its size and material from _look.
    ApplyConfigIfAny();
    OnMissionChanged();
    // The old value is saved only when the arrow is really switched off; an empty
    // _savedArrowSetting means there is nothing to restore.
    if (Pelto_Settings* settings = Pelto_Settings::Instance(); settings && _look.disablePeltoArrowIndicator)
        _savedArrowSetting = std::exchange(settings->showArrowIndicator, false);
    Pelto_Events::OnMissionChanged.Add(this, &Indicator::OnMissionChanged);
    Pelto_Events::OnMissionStarted.Add(this, &Indicator::OnMissionStarted);
    UpdateLoopAsync(_enableCts.Renew());
}

/// The strips stay as they are.
void Indicator::OnDisable() {
    _enableCts.Cancel();
    Pelto_Events::OnMissionChanged.RemoveAll(this);
    Pelto_Events::OnMissionStarted.RemoveAll(this);
    if (Pelto_Settings* settings = Pelto_Settings::Instance(); settings && _savedArrowSetting)
        settings->showArrowIndicator = *_savedArrowSetting;
    _savedArrowSetting.reset();
}

void Indicator::OnMissionChanged() {
    _initInProgress = false;
    ClearWindow();
}

Task<> Indicator::UpdateLoopAsync(CancelToken ct) {
    while (true) {
        Tick();
        co_await NextFrame(ct);
    }
}

Task<> Indicator::InitializeAfterDelayAsync() {
    // A second mission start during the wait is ignored.
    if (std::exchange(_initInProgress, true))
        co_return;
    // Taken before the first wait, so the whole build stays tied to the enabling it began in.
    const CancelToken token = _enableCts.Token();
    if (_initialBuildDelaySeconds > 0)
        co_await Seconds(_initialBuildDelaySeconds, token);

    // With the defaults this looks about every 0.1 s for up to 3 s. After a timeout Tick can still
    // build the window, as it looks for a context every frame.
    for (const float started = Time::Now(); Time::Now() - started < _waitReadyTimeoutSeconds;) {
        if (const RaceContext race = TryGetRaceContext(); race.path) {
            ConfigureWindow(*race.path, GetDesiredStartIndex(*race.path, race.playerIndex, 0));
            break;
        }
        co_await Seconds(_waitReadyPollSeconds, token);
    }
    _initInProgress = false;
}

void Indicator::Tick() {
    if (!_player)
        return;
    EnsurePool();
    const RaceContext race = TryGetRaceContext();
    if (!race.path) {
        // True once per loss, since ClearWindow sets NoWindow.
        if (_windowStartWaypointIndex != NoWindow) {
            ClearWindow();
            DebugLog("lost_context");
        }
        return LogNotReady(race.notReady);
    }

    _notReadySince = -1;
    const int desired = GetDesiredStartIndex(*race.path, race.playerIndex, _look.startAheadWaypoints);
    // The window moves while the arguments are evaluated, so this happens whether or not a line is
    // logged.
    DebugLogState(MoveWindow(*race.path, desired), race, desired);
}

// Goes from the manager down to the player's index and stops at the first thing lacking. A set
// path is the sign of success; notReady is filled only without one.
Indicator::RaceContext Indicator::TryGetRaceContext() const {
    const Pelto_GameplayManager* manager = Pelto_GameplayManager::Instance();
    if (!manager)
        return {.notReady = "GameplayManager is null"};
    const APelto_Mission* mission = manager->currentMission;
    if (!manager->OnMission())
        return {.notReady = "Not on mission. currentMission=" + (mission ? mission->Name() : "null")};
    const Pelto_MissionObjective_Race* race = manager->CurrentRace();
    if (!race)
        return {.notReady = "Current mission is not race. type=" + std::string(mission->ClassName())};
    if (!_look.segmentMaterial)
        return {.notReady = "Segment material is null"};

    const Zelk_AIWaypointsContainer* path = race->waypointPath;
    // Two waypoints make one piece, the least that can be drawn.
    if (const int count = WaypointPaths::Count(path); count < 2)
        return {.notReady = Format("WaypointPath not ready. path={0} count={1}", path ? path->Name() : "null", count)};
    const int playerIndex = TryGetPlayerWaypointIndex(*path);
    if (playerIndex < 0)
        return {.notReady = "Can't get player waypoint index"};
    return {path, playerIndex};
}

/// -1 when there is none.
int Indicator::TryGetPlayerWaypointIndex(const Zelk_AIWaypointsContainer& path) const {
    // The positioner's index counts only for this very path. Otherwise the waypoint closest to the
    // car is used.
    const auto* positioner = Owner().Get<Pelto_RacePositioner>();
    if (positioner && positioner->waypointPath == &path)
        return positioner->currentWaypointIndex;
    return WaypointPaths::Closest(&path, Owner().Position());
}
