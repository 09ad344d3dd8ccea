#pragma once

#include "engine/ui/Box.h"

namespace BrellumCommons::SafeArea {

class SafeAreaController;

/// Fits its box to the safe part of the screen. Its parent must span the canvas.
class SafeAreaWidget : public engine::Component {
public:
    void Inject(engine::Container& services) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Fit();

    engine::Ref<SafeAreaController> _safeAreaController;
    engine::Ref<engine::ui::Box> _rect;
};

}  // namespace BrellumCommons::SafeArea
