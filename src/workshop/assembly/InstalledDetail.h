#pragma once

#include "engine/render/MeshRenderer.h"
#include "workshop/assembly/DetailViewBase.h"
#include "workshop/assembly/HighlightConfiguration.h"

namespace engine {
class Collider;
}

namespace Tavrin::Car {

class InstalledDetailWithScrews;

/// A detail's place on the car. It is active while the detail is installed, and while it serves as a ghost or outline.
class InstalledDetail : public DetailViewBase {
public:
    engine::Ref<engine::Outline> _effect;                   ///< found on the same object when not set
    std::vector<engine::Ref<engine::Collider>> _colliders;  ///< all of those below it when not set
    std::shared_ptr<const HighlightConfiguration> _config;
    FIELDS(InstalledDetail, _effect, _colliders, _config)

    virtual InstalledDetailWithScrews* AsDetailWithScrews() { return nullptr; }
    virtual void SetInstalledState() { Owner().SetActive(true); }
    virtual void SetUninstalledState() { Owner().SetActive(false); }
    /// After the player has taken its detail off. Only a slot with moving parts has anything to put back.
    virtual void ResetState() {}

    void HighlightEnable();
    /// Also brings its own materials back.
    void HighlightDisable();
    void ShowPossible();
    void ShowImpossible() { ShowProfile(_config->Impossible); }
    void ShowTarget() { ShowProfile(_config->Target); }
    void ShowAlarm() { ShowProfile(_config->Alarm); }
    /// Brightens a ghost; other looks stay as they are.
    void ShowHoverEffect();
    void HideHoverEffect();

    void CollisionEnable(bool isEnable);
    /// Moves the objects of its colliders.
    void ChangeLayer(int layer);

protected:
    void OnCreate() override;

private:
    struct OwnMaterials {
        engine::Ref<engine::MeshRenderer> renderer;
        engine::MeshRenderer::Materials materials;
    };

    void ShowProfile(const engine::OutlineProfile& profile);
    void LoadProfile(const engine::OutlineProfile& profile);
    void ReplaceMaterials(const std::shared_ptr<engine::Material>& material);
    void RestoreMaterials();

    bool _isPossible = false;
    bool _materialChanged = false;
    engine::OutlineProfile _currentProfile;
    std::vector<OwnMaterials> _childrenRenderers;  ///< as they were on creation
};

}  // namespace Tavrin::Car
