#pragma once

#include "engine/core/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Tavrin::Car {

class InstalledDetail;

/// The slots of a car by detail id.
using SlotMap = std::map<std::string, engine::Ref<InstalledDetail>>;

/// Shows on the car where a detail goes and what stands in its way.
class ICarConstructorVisualisationService {
public:
    virtual ~ICarConstructorVisualisationService() = default;

    virtual void InitCarDetails(std::shared_ptr<SlotMap> details) = 0;
    /// Ends the current look. `isInstalled` says that its slot has just been filled.
    virtual void ResetState(bool isInstalled) = 0;
    virtual void SetDetailViewState(const std::string& detailID, bool isInstalled) = 0;
    /// Outlines the slot and the parents that it lacks.
    virtual void VisualizeImposibleState(const std::string& detailID,
                                         const std::vector<std::string>& dependentsIDs) = 0;
    /// Shows the slot as a ghost, which brightens while the player aims at it.
    virtual void VisualizePossibleState(const std::string& detailID) = 0;
    /// Outlines an installed detail and the children that keep it on the car.
    virtual void VisualizeAlarmState(const std::string& detailID, const std::vector<std::string>& dependentsIDs) = 0;
};

}  // namespace Tavrin::Car
