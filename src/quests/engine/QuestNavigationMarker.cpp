/*
 * Keeps a marker element over a target by moving the owner object itself to the target's position
 * plus an offset on each late frame. Settings come from the component's own field, else from a
 * resource, else from defaults built in code.
 */
#include "quests/engine/QuestNavigationMarker.h"

using namespace engine;

namespace Tavrin::Quests {

void QuestNavigationMarker::SetTarget(Object* target) {
    _target = target;
    // The target can be set before OnCreate has made the element; OnCreate then takes the enabled
    // state from the stored target.
    if (_element)
        _element->SetEnabled(target != nullptr);
    // Moving at once spares the marker a frame at its old place.
    if (target)
        Follow();
}

std::shared_ptr<ui::MarkerSettings> QuestNavigationMarker::LoadOrCreateDefaultSettings() {
    if (auto settings = Resources::Load<ui::MarkerSettings>(SettingsResource))
        return settings;
    auto settings = std::make_shared<ui::MarkerSettings>();
    settings->radarTemplate = Resources::LoadTemplate(ui::MarkerSettings::DefaultRadar);
    settings->compassTemplate = Resources::LoadTemplate(ui::MarkerSettings::DefaultCompass);
    settings->indicatorTemplate = Resources::LoadTemplate(ui::MarkerSettings::DefaultIndicator);
    settings->minimapTemplate = Resources::LoadTemplate(ui::MarkerSettings::DefaultMinimap);
    settings->limitIndicatorRadius = false;
    settings->limitRadarRadius = false;
    settings->limitMinimapRadius = false;
    return settings;
}

void QuestNavigationMarker::OnCreate() {
    _element = &Owner().GetOrAdd<ui::Marker>();
    _element->settings = _settings ? _settings : LoadOrCreateDefaultSettings();
    _element->SetEnabled(_target.Get() != nullptr);
}

void QuestNavigationMarker::OnLateFrame() {
    if (_target)
        Follow();
}

void QuestNavigationMarker::Follow() {
    Owner().SetPosition(_target->Position() + _offset);
}

}  // namespace Tavrin::Quests
