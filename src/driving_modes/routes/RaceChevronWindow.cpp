/*
 * Keeps the pool of strips and lays it over consecutive pieces of the path. _segments is ordered
 * from nearest to farthest, and strip i shows piece _windowStartWaypointIndex + i. MoveWindow
 * compares the wanted start with the current one, then rolls the window forward piece by piece or
 * lays it out anew. EnsurePool comes before any use of the strips, and resets the window whenever
 * it has to rebuild them.
 */
#include "driving_modes/missions/WaypointPaths.h"
#include "driving_modes/routes/ChevronStrip.h"
#include "driving_modes/routes/GroundProbe.h"
#include "driving_modes/routes/RaceChevronPathIndicator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"

using namespace engine;
using Indicator = RaceChevronPathIndicator;

namespace {

constexpr const char* SharedRootName = "RaceIndicators";
constexpr int ShiftsBeyondWindow = 2;  ///< a longer jump builds the window anew

}  // namespace

void Indicator::EnsurePool() {
    // Kept only if the count matches the config and no strip has been destroyed meanwhile;
    // otherwise the whole pool is replaced.
    if (std::ssize(_segments) == _look.segmentCount &&
        std::ranges::count(_segments, nullptr, &Ref<ChevronStrip>::Get) == 0)
        return;
    for (const ChevronStrip* strip : std::exchange(_segments, {})) {
        if (strip)
            strip->Owner().Destroy();
    }
    for (int index = 0; index < _look.segmentCount; ++index)
        _segments.emplace_back(CreateSegment(index));
    // New strips show nothing yet, so the next MoveWindow must lay them all out.
    _windowStartWaypointIndex = NoWindow;
}

/// The strips lie in the world, not on the car.
ChevronStrip& Indicator::CreateSegment(int index) {
    // The root is shared by all indicators: the remembered one is used first, then one found by
    // name, then a new one.
    if (!s_globalRoot)
        s_globalRoot = Scene::FindObject(SharedRootName);
    if (!s_globalRoot)
        s_globalRoot = Object::Create(SharedRootName);
    if (!_worldRoot) {
        _worldRoot = Object::Create("RaceChevronPathIndicatorRoot");
        _worldRoot->SetParent(s_globalRoot);
    }

    Object& object = _worldRoot->AddChild(Format("ChevronSegment_{0:00}", index));
    // Stays hidden until ShowPiece has given it a shape.
    object.SetActive(false);
    MeshRenderer& renderer = AddRenderer(object, _mesh, _look.segmentMaterial);
    renderer.castShadows = renderer.receiveShadows = false;
    return object.Add<ChevronStrip>();
}

void Indicator::ClearWindow() {
    EnsurePool();
    _windowStartWaypointIndex = NoWindow;
    for (ChevronStrip* strip : _segments) {
        strip->SetVisible(false);
        strip->SetAlpha(0);
    }
}

/// Answers what it did, for the diagnostics.
const char* Indicator::MoveWindow(const Zelk_AIWaypointsContainer& path, int start) {
    const bool first = _windowStartWaypointIndex == NoWindow;
    const int shifts = start - _windowStartWaypointIndex;
    // With 5 strips, a start moving from 3 to 10 makes 7 shifts, while 3 to 11 lays the window out
    // anew. So does a step back, as strips only roll forwards.
    if (first || shifts < 0 || shifts > _look.segmentCount + ShiftsBeyondWindow) {
        ConfigureWindow(path, start);
        return first ? "init" : "resync";
    }
    for (int shift = 0; shift < shifts; ++shift)
        ShiftWindowForward(path);
    UpdateUvScroll();
    return shifts > 0 ? "shift" : "steady";
}

void Indicator::ConfigureWindow(const Zelk_AIWaypointsContainer& path, int start) {
    // Must precede the next line, because a rebuilt pool sets the start to NoWindow.
    EnsurePool();
    _windowStartWaypointIndex = start;
    // Near the end of the path the strips beyond the last piece are hidden.
    for (int i = 0; i < std::ssize(_segments); ++i)
        ShowPiece(*_segments[i], path, start + i);
}

void Indicator::ShiftWindowForward(const Zelk_AIWaypointsContainer& path) {
    _segments.front()->FadeToAsync(0, _look.fadeOutSeconds);
    std::ranges::rotate(_segments, _segments.begin() + 1);
    // The start still has its old value here: with 5 strips over pieces 3 to 7, the moved one gets
    // 3 + 5 = 8.
    ShowPiece(*_segments.back(), path, _windowStartWaypointIndex + int(_segments.size()));
    ++_windowStartWaypointIndex;
}

/// Fades the strip in on the piece from that waypoint to the next, or hides it when there is no such piece.
void Indicator::ShowPiece(ChevronStrip& strip, const Zelk_AIWaypointsContainer& path, int piece) const {
    const Object* from = WaypointPaths::At(&path, piece);
    const Object* to = WaypointPaths::At(&path, piece + 1);
    if (!from || !to)
        return strip.SetVisible(false);
    const Vec3 start = ProjectToGround(from->Position());
    const Vec3 end = ProjectToGround(to->Position());
    if (!strip.SetGeometry(start, end, _look.width))
        return;
    // A piece 18 m long with 6 m tiles repeats the picture 3 times.
    strip.SetVTiling(Distance(start, end) / _look.metersPerChevronTile);
    // Transparent before it becomes visible, so that it does not flash at its former alpha.
    strip.SetAlpha(0);
    strip.SetVisible(true);
    strip.FadeToAsync(1, _look.fadeInSeconds);
}

Vec3 Indicator::ProjectToGround(Vec3 point) const {
    const auto ground = Tavrin::Races::GroundAt(point, _look.raycastUp, _look.raycastDown, _look.groundMask);
    // Where no ground is found, the waypoint's own height is used.
    return ground.value_or(point) + Axis::Up * _look.groundOffset;
}

/// By the clock, so that all strips scroll in step.
void Indicator::UpdateUvScroll() {
    if (Abs(_look.scrollSpeed) <= 0.0001f)
        return;
    for (ChevronStrip* strip : _segments)
        strip->SetVOffset(Time::Now() * _look.scrollSpeed);
}
