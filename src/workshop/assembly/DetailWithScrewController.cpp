/*
 * Listens to a slot's screws and to the constructor service, and passes changes from one to the
 * other. A turned screw is written to the service, and a removed detail has its screws reset in
 * both places. The icon shows while the detail is installed but not yet assembled. Dispose must
 * run before the controller is dropped by its owner, as it ends the subscriptions.
 */
#include "workshop/assembly/DetailWithScrewController.h"

#include "workshop/assembly/ICarConstructorService.h"
#include "workshop/assembly/InstalledDetailWithScrews.h"
#include "workshop/assembly/ScrewView.h"
#include "workshop/hud/ScrewDetailIconWidget.h"

namespace Tavrin::Car {

DetailWithScrewController::DetailWithScrewController(InstalledDetailWithScrews& detail,
                                                     ICarConstructorService& carConstructorService,
                                                     UI::ScrewDetailIconWidget& uiWidget)
    : _detail(detail), _carConstructorService(carConstructorService), _uiWidget(uiWidget) {
    detail.ScrewInstalled.Add(this, &DetailWithScrewController::OnScrewTurned);
    carConstructorService.DetailInstalled.Add(this, &DetailWithScrewController::OnDetailInstalled);
    carConstructorService.DetailRemoved.Add(this, &DetailWithScrewController::OnDetailRemoved);
    // The events only tell of later changes, so a slot that is already fitted but not fully
    // screwed gets its icon here.
    if (carConstructorService.IsInstalled(detail.ID) && !carConstructorService.IsAssembled(detail.ID))
        uiWidget.ShowIconAtTransform(*detail.VisualCenter, detail.ID);
}

void DetailWithScrewController::Dispose() {
    // The slot may be gone by now, while the service is expected to be still there.
    if (_detail)
        _detail->ScrewInstalled.RemoveAll(this);
    _carConstructorService->DetailInstalled.RemoveAll(this);
    _carConstructorService->DetailRemoved.RemoveAll(this);
}

int DetailWithScrewController::ScrewCount() const {
    return static_cast<int>(_detail->Screws.size());
}

void DetailWithScrewController::InstallScrew(int index) {
    // The service has the say: a screw that it does not hold as screwed is left as it is.
    if (!_carConstructorService->IsScrewedBolt(_detail->ID, index))
        return;
    // Goes the same way as a screw turned by hand, so the icon also disappears if this completes
    // the detail.
    OnScrewTurned(_detail->ID, index);
    _detail->Screws.at(index)->SetScrewedState();
}

void DetailWithScrewController::OnScrewTurned(const std::string& detailID, int index) {
    // The service reports on details of the whole car, and this controller answers for one.
    if (detailID != _detail->ID)
        return;
    _carConstructorService->InstallScrew(detailID, index);
    // Asked only after the screw is stored, or the last screw would not count.
    if (_carConstructorService->IsAssembled(detailID))
        _uiWidget->HideIcon(detailID);
}

void DetailWithScrewController::OnDetailInstalled(const std::string& detailID) {
    // A detail that counts as assembled as soon as it is installed needs no icon.
    if (detailID == _detail->ID && !_carConstructorService->IsAssembled(detailID))
        _uiWidget->ShowIconAtTransform(_detail->Owner(), detailID);
}

void DetailWithScrewController::OnDetailRemoved(const std::string& detailID) {
    if (detailID != _detail->ID)
        return;
    _uiWidget->HideIcon(detailID);
    // Both the view and the stored state are cleared, so the slot starts with no screw turned when
    // a detail is fitted again.
    for (int index = 0; index < ScrewCount(); ++index) {
        _detail->Screws[index]->SetUnscrewedState();
        _carConstructorService->RemoveScrew(detailID, index);
    }
}

}  // namespace Tavrin::Car
