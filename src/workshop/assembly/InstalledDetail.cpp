/*
 * Gives a slot its looks by setting the outline's profile and swapping the materials of the
 * renderers below it. OnCreate gathers the outline, the colliders and the renderers' own
 * materials; the Show calls then put a look on, and HighlightDisable takes it off again. Only
 * ShowPossible sets the ghost flag that ShowHoverEffect needs.
 */
#include "workshop/assembly/InstalledDetail.h"

#include "engine/physics/Collider.h"

using namespace engine;

namespace Tavrin::Car {

void InstalledDetail::HighlightEnable() {
    if (_effect)
        _effect->highlighted = true;
}

// Clearing the ghost flag also makes later ShowHoverEffect calls do nothing. A slot whose
// materials were not swapped skips the restoring.
void InstalledDetail::HighlightDisable() {
    _isPossible = false;
    if (_effect)
        _effect->highlighted = false;
    if (_materialChanged)
        RestoreMaterials();
}

void InstalledDetail::ShowPossible() {
    _isPossible = true;
    ReplaceMaterials(_config->PossibleMaterial);
    ShowProfile(_config->Possible);
}

void InstalledDetail::ShowHoverEffect() {
    if (!_isPossible)
        return;
    ReplaceMaterials(_config->HoverMaterial);
    // Loaded without touching _currentProfile, so that HideHoverEffect can go back to the profile
    // shown before.
    LoadProfile(_config->Hover);
}

void InstalledDetail::HideHoverEffect() {
    LoadProfile(_currentProfile);
    ReplaceMaterials(_config->PossibleMaterial);
}

void InstalledDetail::CollisionEnable(bool isEnable) {
    for (Collider* collider : _colliders) {
        if (collider)
            collider->SetEnabled(isEnable);
    }
}

void InstalledDetail::ChangeLayer(int layer) {
    for (Collider* collider : _colliders) {
        if (collider)
            collider->Owner().SetLayer(layer);
    }
}

void InstalledDetail::OnCreate() {
    if (!_effect)
        _effect = Owner().Get<Outline>();
    if (_colliders.empty())
        _colliders = ToRefs(Owner().GetAllInChildren<Collider>(Inactive::Include));
    if (!_isPossible)
        HighlightDisable();
    for (MeshRenderer* renderer : Owner().GetAllInChildren<MeshRenderer>())
        _childrenRenderers.push_back({renderer, renderer->materials});
}

void InstalledDetail::ShowProfile(const OutlineProfile& profile) {
    _currentProfile = profile;
    LoadProfile(profile);
    HighlightEnable();
}

void InstalledDetail::LoadProfile(const OutlineProfile& profile) {
    if (_effect)
        _effect->profile = profile;
}

// Fills as many entries as the renderer had on creation: one with three own materials gets the new
// material three times, so no part of its mesh keeps the old look.
void InstalledDetail::ReplaceMaterials(const std::shared_ptr<Material>& material) {
    _materialChanged = true;
    for (const OwnMaterials& own : _childrenRenderers) {
        if (own.renderer)
            own.renderer->materials.assign(own.materials.size(), material);
    }
}

void InstalledDetail::RestoreMaterials() {
    _materialChanged = false;
    for (const OwnMaterials& own : _childrenRenderers) {
        if (own.renderer)
            own.renderer->materials = own.materials;
    }
}

}  // namespace Tavrin::Car
