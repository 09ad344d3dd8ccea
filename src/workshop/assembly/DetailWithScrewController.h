#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace Tavrin::UI {
class ScrewDetailIconWidget;
}

namespace Tavrin::Car {

class ICarConstructorService;
class InstalledDetailWithScrews;

/// Keeps the screws of one slot, their saved states and the screw icon in step.
class DetailWithScrewController : public engine::Tracked {
public:
    DetailWithScrewController(InstalledDetailWithScrews& detail, ICarConstructorService& carConstructorService,
                              UI::ScrewDetailIconWidget& uiWidget);
    void Dispose();

    int ScrewCount() const;
    /// Shows the screw screwed, if the tree holds it so.
    void InstallScrew(int index);

private:
    void OnScrewTurned(const std::string& detailID, int index);
    void OnDetailInstalled(const std::string& detailID);
    void OnDetailRemoved(const std::string& detailID);

    engine::Ref<InstalledDetailWithScrews> _detail;
    engine::Ref<ICarConstructorService> _carConstructorService;
    engine::Ref<UI::ScrewDetailIconWidget> _uiWidget;
};

}  // namespace Tavrin::Car
