/*
 * Places screen icons over objects in the world. Showing an icon takes one from the factory and
 * pairs it with its anchor, and a late update then moves the icons to their anchors' screen
 * positions. The widget listens to the updater only while its list holds icons.
 */
#include "workshop/hud/ScrewDetailIconWidget.h"

#include "engine/render/Camera.h"
#include "foundation/infrastructure/CentralUpdater.h"

#include <algorithm>

using namespace engine;

namespace Tavrin::UI {

using Infrastructure::CentralUpdater;

void ScrewDetailIconWidget::ShowIconAtTransform(Object& transform, const std::string& detailID) {
    // Subscribes for the first icon only, since one handler moves the whole list.
    if (_iconHelpers.empty() && CentralUpdater::Instance())
        CentralUpdater::Instance()->OnLateUpdate.Add(this, &ScrewDetailIconWidget::FollowAnchors);
    _iconHelpers.push_back({detailID, transform, _screwIconFactory->CreateAtParent(*_rect)});
}

void ScrewDetailIconWidget::HideIcon(const std::string& detailID) {
    const auto helper = std::ranges::find(_iconHelpers, detailID, &IconHelper::ID);
    if (helper == _iconHelpers.end())
        return;
    helper->Icon->Release();
    _iconHelpers.erase(helper);
    if (_iconHelpers.empty())
        StopFollowing();
}

void ScrewDetailIconWidget::OnStart() {
    _mainCamera = Camera::Main();
}

void ScrewDetailIconWidget::OnDestroy() {
    StopFollowing();
    // Icons go back to the factory, which may outlive this widget; those already destroyed are
    // passed over.
    for (const IconHelper& helper : _iconHelpers) {
        if (helper.Icon)
            helper.Icon->Release();
    }
    _iconHelpers.clear();
}

void ScrewDetailIconWidget::FollowAnchors() const {
    if (!_mainCamera)
        return;
    for (const IconHelper& helper : _iconHelpers) {
        const Vec3 anchor = helper.Transfrom->Position();
        // Anchors behind the player are skipped. Facing (0, 0, 1) from the origin, an anchor at
        // (0, 0, -2) gives -2, so its icon is not moved.
        if (Dot(anchor - _playerTransform->Position(), _playerTransform->Forward()) >= 0)
            helper.Icon->RectTransform->Owner().SetPosition(Vec3(Vec2(_mainCamera->WorldToScreen(anchor)), 0));
    }
}

void ScrewDetailIconWidget::StopFollowing() {
    if (CentralUpdater* updater = CentralUpdater::Instance())
        updater->OnLateUpdate.RemoveAll(this);
}

}  // namespace Tavrin::UI
