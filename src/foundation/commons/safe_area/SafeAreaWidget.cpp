/*
 * Copies the controller's safe area into its own box, once when enabled and again on each change
 * while it stays enabled.
 */
#include "foundation/commons/safe_area/SafeAreaWidget.h"

#include "foundation/commons/safe_area/SafeAreaController.h"

using namespace engine;

namespace BrellumCommons::SafeArea {

void SafeAreaWidget::Inject(Container& services) {
    services.Fill(_safeAreaController);
}

void SafeAreaWidget::OnCreate() {
    _rect = Owner().Require<ui::Box>();
}

void SafeAreaWidget::OnEnable() {
    _safeAreaController->OnSafeAreaChanged.Add(this, &SafeAreaWidget::Fit);
    // The event reports changes only, so an area set before this moment has to be fetched here.
    Fit();
}

void SafeAreaWidget::OnDisable() {
    if (_safeAreaController)
        _safeAreaController->OnSafeAreaChanged.RemoveAll(this);
}

void SafeAreaWidget::Fit() {
    const Rect area = _safeAreaController->GetSafeArea();
    // With anchor and pivot both at the lower left, the position is the area's corner and the size
    // delta is its full size.
    _rect->SetAnchors(ui::Anchor::BottomLeft);
    _rect->SetPivot({0, 0});
    _rect->SetAnchoredPosition(area.min);
    _rect->SetSizeDelta(area.Size());
}

}  // namespace BrellumCommons::SafeArea
