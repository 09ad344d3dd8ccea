#pragma once

#include "workshop/assembly/InstalledDetail.h"

namespace Tavrin::Car {

class ScrewView;

/// A slot whose detail is held by screws.
class InstalledDetailWithScrews : public InstalledDetail {
public:
    engine::Ref<engine::Object> Camera;          ///< an optional close-up view for turning the screws
    float CamOffsetY = 0.166f;                   ///< its height above the visual centre
    std::vector<engine::Ref<ScrewView>> Screws;  ///< in the order of their indexes
    FIELDS(InstalledDetailWithScrews, Camera, CamOffsetY, Screws)

    /// A screw has been turned in: the detail's id and the screw's index.
    engine::Event<std::string, int> ScrewInstalled;

    InstalledDetailWithScrews* AsDetailWithScrews() override { return this; }
    /// Moves in close, and highlights the screws that are left to turn.
    void EnableScrewingMode(const std::vector<int>& unscrewedBoltIndexes);
    void DisableScrewingMode();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnScrewed(ScrewView& screw);
};

}  // namespace Tavrin::Car
