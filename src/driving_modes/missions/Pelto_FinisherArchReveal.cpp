/*
 * Each enabling collects the arch's coloured material slots and colliders, hides them if so
 * configured and resets the reveal. OnFrame then waits until this arch's race is the current
 * mission and the player is near the end, judged by waypoints left or by distance. FadeInAsync
 * runs once per enabling: it switches everything on at alpha 0 and raises the alpha frame by
 * frame. The flags _fading and _revealed keep a second fade from starting.
 */
#include "driving_modes/missions/Pelto_FinisherArchReveal.h"

#include "driving_modes/core/Pelto_GameplayManager.h"
#include "driving_modes/core/Pelto_Player.h"
#include "driving_modes/missions/Pelto_MissionObjective_Race.h"
#include "driving_modes/missions/Pelto_RacePositioner.h"
#include "driving_modes/missions/WaypointPaths.h"
#include "engine/render/MeshRenderer.h"

using namespace engine;

void Pelto_FinisherArchReveal::Configure(float showDistanceMeters, float fadeInSeconds,
                                         int revealWhenRemainingWaypoints) {
    _showDistanceMeters = Max(showDistanceMeters, 0);
    // Stays above zero because the fade divides by it.
    _fadeInSeconds = Max(fadeInSeconds, 0.01f);
    _revealWhenRemainingWaypoints = std::max(revealWhenRemainingWaypoints, 1);
}

void Pelto_FinisherArchReveal::OnCreate() {
    _race = Owner().GetInParents<Pelto_MissionObjective_Race>(Inactive::Include);
}

void Pelto_FinisherArchReveal::OnEnable() {
    _fade.Cancel();  // one left over from the last race would reveal this one's arch
    // Both lists have to be filled before SetVisible, which works through them.
    CacheEntries();
    CacheColliders();
    _revealed = _fading = false;
    if (_hideOnEnable)
        SetVisible(false, 0);
}

void Pelto_FinisherArchReveal::CacheEntries() {
    _entries.clear();
    for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>(Inactive::Include)) {
        for (int slot = 0; slot < renderer->MaterialCount(); ++slot) {
            const std::shared_ptr<Material> material = renderer->SharedMaterial(slot);
            if (const auto property = material ? TryGetColorProperty(*material) : std::nullopt)
                _entries.push_back({renderer, slot, *property, material->GetColor(*property)});
        }
    }
}

std::optional<std::string_view> Pelto_FinisherArchReveal::TryGetColorProperty(const Material& material) {
    // The first name that the material has wins, so the order is the order of preference.
    for (const std::string_view property : {"_BaseColor", "_Color", "_TintColor"}) {
        if (material.HasProperty(property))
            return property;
    }
    return std::nullopt;
}

void Pelto_FinisherArchReveal::CacheColliders() {
    _colliders = ToRefs(Owner().GetAllInChildren<Collider>(Inactive::Include));
}

void Pelto_FinisherArchReveal::SetVisible(bool visible, float alpha) {
    for (const Entry& entry : _entries) {
        if (entry.Renderer)
            entry.Renderer->SetEnabled(visible);
    }
    for (Collider* collider : _colliders) {
        // Switched together with the renderers, so the finish can be triggered from the start of
        // the fade and not only at its end. With the option off, the colliders are left as they
        // are.
        if (collider && _disableFinishCollidersUntilReveal)
            collider->SetEnabled(visible);
    }
    ApplyAlpha(alpha);
}

void Pelto_FinisherArchReveal::ApplyAlpha(float alpha) {
    for (const Entry& entry : _entries) {
        // The slots were counted when the arch was enabled, so the index is checked against the
        // renderer's present count.
        if (entry.Renderer && entry.MaterialIndex < entry.Renderer->MaterialCount())
            entry.Renderer->Properties(entry.MaterialIndex)
                .SetColor(entry.ColorProperty, entry.BaseColor.WithAlpha(alpha));
    }
}

void Pelto_FinisherArchReveal::OnFrame() {
    const Pelto_GameplayManager* controller = Pelto_GameplayManager::Instance();
    // Without a race among its parents the arch is never revealed from here.
    if (_revealed || _fading || !_race || !controller || controller->currentMission.Get() != _race.Get())
        return;
    if (controller->player && IsPlayerNearEnd(*controller->player))
        FadeInAsync();
}

bool Pelto_FinisherArchReveal::IsPlayerNearEnd(Pelto_Player& player) const {
    if (_useRemainingWaypoints) {
        const int last = WaypointPaths::Count(_race->waypointPath) - 1;
        // A path with fewer than two waypoints has no route to measure, and the distance is not
        // tried either.
        if (last < 1)
            return false;
        const auto* positioner = player.Owner().Get<Pelto_RacePositioner>();
        // A positioner on another path counts that path's waypoints, so its index would say
        // nothing about this race.
        if (positioner && positioner->waypointPath.Get() == _race->waypointPath.Get()) {
            const int index = positioner->currentWaypointIndex;
            // With 120 waypoints the last index is 119, so a limit of 50 reveals the arch from
            // index 69 on. A negative index means no.
            return index >= 0 && last - index <= _revealWhenRemainingWaypoints;
        }
        if (!_fallbackToDistanceIfNoPositioner)
            return false;
    }
    return Distance(player.Owner().Position(), Owner().Position()) <= _showDistanceMeters;
}

Task<> Pelto_FinisherArchReveal::FadeInAsync() {
    if (_revealed || _fading)
        co_return;
    // Set before the first wait, so that OnFrame does not start another fade in the frames
    // between.
    _fading = true;
    SetVisible(true, 0);
    // OnEnable cancels through this token, which ends a fade that is still waiting for its next
    // frame.
    const CancelToken token = _fade.Renew();
    for (float elapsed = 0; elapsed < _fadeInSeconds;) {
        elapsed += Time::Delta();
        ApplyAlpha(Clamp01(elapsed / _fadeInSeconds));
        co_await NextFrame(token);
    }
    // Needed when the fade time is zero or less: the loop is then skipped and the alpha would stay
    // at 0.
    ApplyAlpha(1);
    _revealed = true;
    _fading = false;
}
