#pragma once

#include "engine/ui/Markers.h"

namespace Tavrin::Quests {

/// Keeps one screen-space marker on a target; hidden while it has none.
class QuestNavigationMarker : public engine::Component {
public:
    static constexpr std::string_view SettingsResource = "Quests/QuestMarkerSettings";

    std::shared_ptr<engine::ui::MarkerSettings> _settings;  ///< by default the resource, or the system's own forms
    engine::Vec3 _offset;
    FIELDS(QuestNavigationMarker, _settings, _offset)

    void SetTarget(engine::Object* target);
    void Clear() { SetTarget(nullptr); }
    engine::Object* Target() const { return _target.Get(); }
    bool IsShown() const { return _element && _element->Enabled(); }

    static std::shared_ptr<engine::ui::MarkerSettings> LoadOrCreateDefaultSettings();

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void Follow();

    engine::Ref<engine::ui::Marker> _element;
    engine::Ref<engine::Object> _target;
};

}  // namespace Tavrin::Quests
