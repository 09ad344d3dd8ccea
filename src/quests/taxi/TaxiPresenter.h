#pragma once

#include "engine/ui/Label.h"
#include "foundation/commons/gui/BasePresenter.h"

namespace Tavrin::Quests {
class TaxiManager;
}

namespace Tavrin::Quests::Ui::Windows::Taxi {

/// The time left for the ride, while a passenger is on board.
class TaxiView : public BrellumCommons::GuiSystem::BaseView {
public:
    engine::Ref<engine::ui::Label> _timeLeftLabel;
    FIELDS(TaxiView, _timeLeftLabel)

    static constexpr float RefreshInterval = 0.5f;  ///< seconds of game time

    void Inject(engine::Container& services) override;
    /// "mm:ss", in whole seconds.
    static std::string FormatTimeLeft(float seconds);

private:
    void OnEnable() override;
    void OnFrame() override;

    engine::Ref<TaxiManager> _taxiManager;
    float _lastUpdateTime = -RefreshInterval;
};

class TaxiPresenter : public BrellumCommons::GuiSystem::BasePresenter<TaxiView> {
public:
    BrellumCommons::GuiSystem::UILayerEnum Layer() const override {
        return BrellumCommons::GuiSystem::UILayerEnum::Main;
    }
    BrellumCommons::GuiSystem::UIFlagsEnum Flags() const override;
    using BasePresenter::LoadAndShowWindow;
};

}  // namespace Tavrin::Quests::Ui::Windows::Taxi
