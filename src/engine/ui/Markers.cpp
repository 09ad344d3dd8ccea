/*
 * Shows each marker's target in up to four forms: on the screen, on a compass bar, on a radar and
 * on a minimap. A hook in the loop calls Refresh, which picks the camera and goes through the
 * markers. For each, RefreshMarker works out a spot per form, and Show creates, moves or hides the
 * view that belongs to it. An empty spot means that the form is hidden.
 */
#include "engine/ui/Markers.h"

#include "engine/render/Camera.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Label.h"

namespace engine::ui {
namespace {

/// Degrees to the right.
float Bearing(Vec3 heading, Vec3 toTarget) {
    return SignedAngle(Flat(heading), Flat(toTarget), Axis::Up);
}

}  // namespace

/// Where a form goes in its area.
struct MarkerSystem::Spot {
    Vec2 offset;  ///< from the area's centre
    bool inView = true;
};

Object* Marker::View(Form form) const {
    // The form is the index into the array, so a new form needs a longer array as well as its own
    // call of Show.
    Object* view = _views[std::size_t(form)];
    return view && view->ActiveSelf() ? view : nullptr;
}

void Marker::OnDisable() {
    for (Ref<Object>& view : _views) {
        if (Object* object = std::exchange(view, nullptr))
            object->Destroy();
    }
}

MarkerSystem* MarkerSystem::Instance() {
    // Inactive systems are found too, so a caller has to check the state itself, as the hook does.
    return Scene::Find<MarkerSystem>(Inactive::Include);
}

void MarkerSystem::OnCreate() {
    // The hook is registered once, however many systems are created. It looks the system up on
    // every call instead of holding on to this one, which may be gone by then.
    static bool hooked = false;
    if (std::exchange(hooked, true))
        return;
    Loop::Hook(Loop::Stage::Constrain, [] {
        if (MarkerSystem* system = Instance(); system && system->IsActiveAndEnabled())
            system->Refresh();
    });
}

void MarkerSystem::Refresh() {
    const Camera* camera = playerCamera && playerCamera->IsActiveAndEnabled() ? playerCamera.Get() : Camera::Main();
    for (Marker* marker : Scene::FindAll<Marker>())
        RefreshMarker(*marker, camera);
}

void MarkerSystem::RefreshMarker(Marker& marker, const Camera* camera) {
    if (!camera || !marker.shown || !marker.Enabled() || !marker.settings) {
        // The views are only switched off, and are used again when the marker returns.
        for (const Ref<Object>& view : marker._views) {
            if (view)
                view->SetActive(false);
        }
        return;
    }

    const MarkerSettings& settings = *marker.settings;
    const Object& subject = player ? *player : camera->Owner();
    const Vec3 target = marker.Owner().Position();
    const Vec3 toTarget = target - subject.Position();
    const float distance = Length(toTarget);

    // A spot is filled only if its area is set, and Show relies on that: it uses the area without
    // a check once there is a spot.
    std::optional<Spot> indicator, compass, radar, minimap;
    if (indicatorArea && (!settings.limitIndicatorRadius || distance <= indicatorRadius))
        indicator = OnScreen(*camera, target);
    if (compassArea)
        compass = OnCompass(*camera, target);
    if (radarArea && (!settings.limitRadarRadius || distance <= radarRadius))
        radar = OnDisc(*radarArea, toTarget, camera->Owner().Forward(), radarRadius);
    if (minimapArea && (!settings.limitMinimapRadius || distance <= minimapRadius))
        minimap = OnDisc(*minimapArea, toTarget, subject.Forward(), minimapRadius);

    Show(marker, Marker::Form::Indicator, indicatorArea, settings.indicatorTemplate, indicator, distance);
    Show(marker, Marker::Form::Compass, compassArea, settings.compassTemplate, compass, distance);
    Show(marker, Marker::Form::Radar, radarArea, settings.radarTemplate, radar, distance);
    Show(marker, Marker::Form::Minimap, minimapArea, settings.minimapTemplate, minimap, distance);
}

void MarkerSystem::Show(Marker& marker, Marker::Form form, Box* area, const Object* source,
                        const std::optional<Spot>& spot, float distance) const {
    Ref<Object>& view = marker._views[std::size_t(form)];
    // The view is created at its first spot, under the area's object, and then kept: a template
    // that is exchanged later does not affect it.
    if (!view && spot && source)
        view = source->Instantiate(&area->Owner());
    if (!view)
        return;
    view->SetActive(spot.has_value());
    if (!spot)
        return;

    view->SetLocalPosition({area->LocalRect().Center() + spot->offset, 0});
    const MarkerView* parts = view->Get<MarkerView>();
    if (!parts)
        return;
    if (parts->inView)
        parts->inView->SetActive(spot->inView);
    if (parts->outOfView)
        parts->outOfView->SetActive(!spot->inView);
    // Turns are counter-clockwise from up, hence the minus: an offset of (50, 0), to the right,
    // gives -90 degrees.
    if (parts->arrow && !spot->inView)
        parts->arrow->SetLocalEuler({0, 0, Degrees(std::atan2(-spot->offset.x, spot->offset.y))});
    if (parts->distance)
        parts->distance->SetText(Format(distanceFormat, RoundToInt(distance)));
}

MarkerSystem::Spot MarkerSystem::OnScreen(const Camera& camera, Vec3 target) const {
    const Rect area = indicatorArea->LocalRect();
    const Vec3 seen = camera.Owner().DirectionToLocal(target - camera.Owner().Position());
    // What is behind the player is reached by turning, so its marker leans to the side and down, never up.
    Vec2 offset{seen.x, -Abs(seen.z) / 2 - 1e-3f};
    // Projecting a point behind the camera would mirror it, so such a target keeps the offset from
    // above. One in front but outside the area goes on to the rim in the direction of its
    // projected point.
    if (seen.z > camera.nearClip) {
        const Vec2 point = ScreenToLocal(indicatorArea->Owner(), Vec2(camera.WorldToScreen(target)));
        offset = point - area.Center();
        if (area.Contains(point))
            return {offset, true};
    }
    // At the rim of an ellipse it stays clear of the controls in the corners.
    Vec2 center{};
    Vec2 radii = area.Size() / 2.f;
    if (rimArea) {
        const Rect rim = ScreenRect(rimArea->Owner());
        const Vec2 low = ScreenToLocal(indicatorArea->Owner(), rim.min);
        const Vec2 high = ScreenToLocal(indicatorArea->Owner(), rim.max);
        // Offsets count from the indicator area's centre, so the rim's centre is expressed
        // relative to it.
        center = (low + high) / 2.f - area.Center();
        radii = (high - low) / 2.f;
    }
    // Dividing by the length measured in radii puts the offset on the ellipse: with radii of 400
    // and 200, (800, 0) has length 2 and becomes (400, 0). The lower bound of 1 keeps a flat area
    // from dividing by zero.
    return {center + offset / Length(offset / glm::max(radii, Vec2(1))), false};
}

MarkerSystem::Spot MarkerSystem::OnCompass(const Camera& camera, Vec3 target) const {
    // With a compassAngle of 180, a target 45 degrees to the right sits a quarter of the bar's
    // width from the centre. One at 120 degrees is held at the end and counts as out of view.
    const float share = Bearing(camera.Owner().Forward(), target - camera.Owner().Position()) / compassAngle;
    return {{Clamp(share, -0.5f, 0.5f) * compassArea->Size().x, 0}, Abs(share) <= 0.5f};
}

MarkerSystem::Spot MarkerSystem::OnDisc(const Box& area, Vec3 toTarget, Vec3 heading, float radius) {
    // The share is measured along the ground, whereas the radius limit uses the full distance. A
    // target 30 m away and 40 m up just passes a limit of 50 and is drawn at 0.6 of the disc.
    const float share = Length(Flat(toTarget)) / radius;
    const float bearing = Radians(Bearing(heading, toTarget));
    // Bearing 0 points up the disc, so the sine gives x and the cosine y. Beyond the radius the
    // target stays on the rim.
    return {Vec2(std::sin(bearing), std::cos(bearing)) * Min(share, 1) * area.Size() / 2.f, share <= 1};
}

}  // namespace engine::ui
