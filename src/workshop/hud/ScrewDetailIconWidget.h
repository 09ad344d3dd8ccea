#pragma once

#include "workshop/hud/IconFactory.h"

namespace engine {
class Camera;
}

namespace Tavrin::UI {

/// Keeps an icon on the screen over each detail that still has screws to turn.
class ScrewDetailIconWidget : public engine::Component {
public:
    engine::Ref<engine::ui::Box> _rect;  ///< the icons' parent
    std::shared_ptr<IconFactory> _screwIconFactory;
    engine::Ref<engine::Object> _playerTransform;
    FIELDS(ScrewDetailIconWidget, _rect, _screwIconFactory, _playerTransform)

    void Setup(engine::Object& playerTransform) { _playerTransform = playerTransform; }
    /// Each call adds an icon, also for an id that has one.
    void ShowIconAtTransform(engine::Object& transform, const std::string& detailID);
    /// Takes away the oldest icon of that id, if there is one.
    void HideIcon(const std::string& detailID);

private:
    struct IconHelper {
        std::string ID;
        engine::Ref<engine::Object> Transfrom;
        engine::Ref<IconView> Icon;
    };

    void OnStart() override;
    void OnDestroy() override;

    void FollowAnchors() const;
    void StopFollowing();

    std::vector<IconHelper> _iconHelpers;
    engine::Ref<engine::Camera> _mainCamera;
};

}  // namespace Tavrin::UI
