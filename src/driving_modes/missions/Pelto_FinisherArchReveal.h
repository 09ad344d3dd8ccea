#pragma once

#include "driving_modes/core/APelto_Component.h"

namespace engine {
class Collider;
class MeshRenderer;
struct Material;
}  // namespace engine

/// Keeps a race's finish arch hidden, and its trigger off, until the player nears the end of the route; then fades it
/// in. The shared materials are never changed.
class Pelto_FinisherArchReveal : public APelto_Component {
public:
    float _showDistanceMeters = 200;
    bool _useRemainingWaypoints = true;  ///< off: go by the distance
    int _revealWhenRemainingWaypoints = 50;
    bool _fallbackToDistanceIfNoPositioner = false;
    float _fadeInSeconds = 1;
    bool _hideOnEnable = true;
    bool _disableFinishCollidersUntilReveal = true;
    FIELDS(Pelto_FinisherArchReveal, _showDistanceMeters, _useRemainingWaypoints, _revealWhenRemainingWaypoints,
           _fallbackToDistanceIfNoPositioner, _fadeInSeconds, _hideOnEnable, _disableFinishCollidersUntilReveal)

    void Configure(float showDistanceMeters, float fadeInSeconds, int revealWhenRemainingWaypoints);
    void SetVisible(bool visible, float alpha);
    void ApplyAlpha(float alpha);
    engine::Task<> FadeInAsync();

private:
    /// A material slot that has a colour.
    struct Entry {
        engine::Ref<engine::MeshRenderer> Renderer;
        int MaterialIndex = 0;
        std::string_view ColorProperty;
        engine::Color BaseColor;
    };

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

    void CacheEntries();
    void CacheColliders();
    static std::optional<std::string_view> TryGetColorProperty(const engine::Material& material);
    bool IsPlayerNearEnd(Pelto_Player& player) const;

    engine::Ref<Pelto_MissionObjective_Race> _race;
    bool _revealed = false;
    bool _fading = false;
    engine::CancelSource _fade;
    std::vector<Entry> _entries;
    std::vector<engine::Ref<engine::Collider>> _colliders;
};
