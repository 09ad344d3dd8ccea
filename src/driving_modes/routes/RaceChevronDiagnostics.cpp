/*
 * Writes the indicator's log lines and limits how often they appear, since Tick reaches this code
 * every frame. DebugLog and DebugLogState share one frame counter through IsDebugLineDue, so a
 * line from either holds back the other. LogNotReady keeps its own clock in seconds.
 */
#include "driving_modes/missions/Pelto_RacePositioner.h"
#include "driving_modes/missions/WaypointPaths.h"
#include "driving_modes/routes/RaceChevronPathIndicator.h"
#include "vehicle_control/ai/Zelk_AIWaypointsContainer.h"

using namespace engine;
using Indicator = RaceChevronPathIndicator;

namespace {

std::string DescribePositioner(const Pelto_RacePositioner* positioner) {
    if (!positioner)
        return "none";
    const Zelk_AIWaypointsContainer* path = positioner->waypointPath;
    return Format("idx={0} path={1}", positioner->currentWaypointIndex, path ? path->Name() : "null");
}

std::string DescribePiece(const Object* from, const Object* to) {
    return Format("firstSeg={0}->{1} aPos={2} bPos={3}", from ? from->Name() : "-", to ? to->Name() : "-",
                  from ? from->Position() : Vec3(), to ? to->Position() : Vec3());
}

}  // namespace

bool Indicator::IsDebugLineDue() {
    // A yes also claims the slot, so ask once per line. With 30, a line at frame 100 allows the
    // next at frame 130; a setting of 0 or less counts as 1.
    if (!_debugLog || Time::FrameCount() - _lastDebugFrame < std::max(_debugLogEveryFrames, 1))
        return false;
    _lastDebugFrame = Time::FrameCount();
    return true;
}

void Indicator::DebugLog(std::string_view reason) {
    if (IsDebugLineDue())
        Log::Info(Format("{0}[{1}] frame={2}", ClassName(), reason, Time::FrameCount()));
}

void Indicator::DebugLogState(std::string_view reason, const RaceContext& race, int desiredStart) {
    // Asked first, so that a skipped frame builds no strings.
    if (!IsDebugLineDue())
        return;
    const std::string positioner = DescribePositioner(Owner().Get<Pelto_RacePositioner>());
    Log::Info(
        Format("{0}[{1}] frame={2} playerPos={3} ", ClassName(), reason, Time::FrameCount(), Owner().Position()) +
        Format("path={0} count={1} poser={2} playerIdx={3} desiredStart={4} ", race.path->Name(),
               WaypointPaths::Count(race.path), positioner, race.playerIndex, desiredStart) +
        DescribePiece(WaypointPaths::At(race.path, desiredStart), WaypointPaths::At(race.path, desiredStart + 1)));
}

/// At most once a second, and not while there simply is no mission.
void Indicator::LogNotReady(const std::string& reason) {
    // Matches the start of a text made in TryGetRaceContext, so the two must change together.
    if (reason.starts_with("Not on mission"))
        return;
    // Set before the debug check, so a log switched on later still counts from the first failed
    // tick. Tick puts it back to -1.
    if (_notReadySince < 0)
        _notReadySince = Time::Now();
    if (!_debugLog || Time::Now() - _lastNotReadyLogAt < 1)
        return;
    _lastNotReadyLogAt = Time::Now();
    Log::Warning(Format("{0} not ready for {1:0.0}s: {2}", ClassName(), Time::Now() - _notReadySince, reason));
}
