/*
 * Shows the player what can be done with a slot: a possible, an impossible or an alarm look, each
 * with its highlights. A look begins in one of the Visualize methods, which records the main slot
 * and the dependent ones, and ends in ResetState, which uses those records to put the slots back.
 * Only the possible look follows the player's aim. InitCarDetails must supply the slots before any
 * look is asked for.
 */
#include "workshop/assembly/CarConstructorVisualisationService.h"

#include "workshop/assembly/InstalledDetail.h"
#include "workshop/player/RayCastParsedData.h"

#include <stdexcept>

namespace Tavrin::Car {
namespace {

// Activates the slot's object as well, since a missing detail's slot may be hidden until now.
void Light(InstalledDetail& slot) {
    slot.Owner().SetActive(true);
    slot.HighlightEnable();
}

void Unlight(InstalledDetail& slot, bool staysActive) {
    slot.Owner().SetActive(staysActive);
    slot.HighlightDisable();
}

}  // namespace

CarConstructorVisualisationService::CarConstructorVisualisationService(Characters::RayCastParsedData& castData)
    : _castData(castData) {}

void CarConstructorVisualisationService::InitCarDetails(std::shared_ptr<SlotMap> details) {
    if (!details)
        throw std::invalid_argument("CarDetails data cannot be a null");
    _detailMap = std::move(details);
    _isAlarmState = false;
}

void CarConstructorVisualisationService::ResetState(bool isInstalled) {
    // Cleared even without a current slot, so that the next look starts as not aimed at.
    _isHovered = false;
    if (_currentDetail) {
        StopHoverTracking();
        if (isInstalled)
            _currentDetail->SetInstalledState();
        // The slot stays visible if the detail has just been installed, or if the look was an
        // alarm about one that is on the car. After a possible or impossible look that ends
        // without installation it is hidden.
        Unlight(*_currentDetail, isInstalled || _isAlarmState);
        _currentDetail = nullptr;
    }
    // Blocking children are installed and stay; missing parents were only shown for the look.
    for (InstalledDetail* dependent : _highlitedDetails)
        Unlight(*dependent, _isAlarmState);
    // Cleared only now, because both Unlight calls above depend on it.
    _isAlarmState = false;
    _highlitedDetails.clear();
}

void CarConstructorVisualisationService::SetDetailViewState(const std::string& detailID, bool isInstalled) {
    InstalledDetail& slot = Slot(detailID);
    slot.HighlightDisable();
    if (isInstalled)
        slot.SetInstalledState();
    else
        slot.SetUninstalledState();
}

void CarConstructorVisualisationService::VisualizeImposibleState(const std::string& detailID,
                                                                 const std::vector<std::string>& dependentsIDs) {
    VisualizeTargetState(detailID);
    LightDependents(dependentsIDs, &InstalledDetail::ShowImpossible);
}

void CarConstructorVisualisationService::VisualizePossibleState(const std::string& detailID) {
    _currentDetail = Slot(detailID);
    _currentDetail->ShowPossible();
    // Every look that subscribes here has to end in ResetState or Dispose, which unsubscribe;
    // otherwise the handler would go on answering for a look that is over.
    _castData->CastedTargetDetail().OnChanged.Add(this, &CarConstructorVisualisationService::OnTargetChanged);
    Light(*_currentDetail);
}

void CarConstructorVisualisationService::VisualizeAlarmState(const std::string& detailID,
                                                             const std::vector<std::string>& dependentsIDs) {
    // The slot of an earlier alarm is on the car already. Installing it anew would snap an open door shut.
    ResetState(false);
    // Set after the reset, which would clear it, and needed by the next reset to keep these slots
    // visible.
    _isAlarmState = true;
    VisualizeTargetState(detailID);
    LightDependents(dependentsIDs, &InstalledDetail::ShowAlarm);
}

void CarConstructorVisualisationService::Dispose() {
    StopHoverTracking();
    // The map is shared with whoever passed it to InitCarDetails, so it is emptied for them too.
    _detailMap->clear();
    _highlitedDetails.clear();
    _currentDetail = nullptr;
}

InstalledDetail& CarConstructorVisualisationService::Slot(const std::string& detailID) const {
    // Throws for an ID without a slot, so callers must pass IDs that the car has.
    return *_detailMap->at(detailID);
}

void CarConstructorVisualisationService::VisualizeTargetState(const std::string& detailID) {
    _currentDetail = Slot(detailID);
    _currentDetail->ShowTarget();
    Light(*_currentDetail);
}

// The member pointer picks the look, so missing parents and blocking children take the same path
// and are both remembered for ResetState.
void CarConstructorVisualisationService::LightDependents(const std::vector<std::string>& dependentsIDs,
                                                         void (InstalledDetail::*show)()) {
    for (const std::string& id : dependentsIDs) {
        InstalledDetail& dependent = Slot(id);
        (dependent.*show)();
        Light(dependent);
        _highlitedDetails.emplace_back(dependent);
    }
}

void CarConstructorVisualisationService::OnTargetChanged(InstalledDetail* target) {
    if (!_currentDetail)
        return;
    const bool isAimedAt = target && target->ID == _currentDetail->ID;
    // Acts only when the answer changes. For the targets none, slot, slot, other, the effect is
    // shown once at the second and hidden once at the fourth.
    if (isAimedAt == _isHovered)
        return;
    _isHovered = isAimedAt;
    if (isAimedAt)
        _currentDetail->ShowHoverEffect();
    else
        _currentDetail->HideHoverEffect();
}

void CarConstructorVisualisationService::StopHoverTracking() {
    _castData->CastedTargetDetail().OnChanged.RemoveAll(this);
}

}  // namespace Tavrin::Car
