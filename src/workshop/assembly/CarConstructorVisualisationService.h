/*
 * Declares the service that draws one look at a time over the car's slots. It refers to the slots
 * without owning the details' state, so callers tell it what is installed. The current slot, the
 * lit dependents and the two flags together describe the look in progress.
 */
#pragma once

#include "workshop/assembly/ICarConstructorVisualisationService.h"

namespace Tavrin::Characters {
class RayCastParsedData;
}

namespace Tavrin::Car {

/// Drives the looks of the slots. There is one look at a time, about one slot and the slots that it depends on.
class CarConstructorVisualisationService : public engine::Tracked, public ICarConstructorVisualisationService {
public:
    explicit CarConstructorVisualisationService(Characters::RayCastParsedData& castData);

    void InitCarDetails(std::shared_ptr<SlotMap> details) override;
    void ResetState(bool isInstalled) override;
    void SetDetailViewState(const std::string& detailID, bool isInstalled) override;
    void VisualizeImposibleState(const std::string& detailID, const std::vector<std::string>& dependentsIDs) override;
    void VisualizePossibleState(const std::string& detailID) override;
    void VisualizeAlarmState(const std::string& detailID, const std::vector<std::string>& dependentsIDs) override;
    void Dispose();

private:
    InstalledDetail& Slot(const std::string& detailID) const;
    void VisualizeTargetState(const std::string& detailID);
    void LightDependents(const std::vector<std::string>& dependentsIDs, void (InstalledDetail::*show)());
    void OnTargetChanged(InstalledDetail* target);
    void StopHoverTracking();

    engine::Ref<Characters::RayCastParsedData> _castData;
    std::vector<engine::Ref<InstalledDetail>> _highlitedDetails;
    // Starts as an empty map rather than null, so Dispose works even if InitCarDetails never ran.
    std::shared_ptr<SlotMap> _detailMap = std::make_shared<SlotMap>();
    engine::Ref<InstalledDetail> _currentDetail;
    // True while the lit slots belong to details on the car, which must not be hidden when the
    // look ends.
    bool _isAlarmState = false;
    // The last answer about the player's aim, kept to notice changes.
    bool _isHovered = false;
};

}  // namespace Tavrin::Car
