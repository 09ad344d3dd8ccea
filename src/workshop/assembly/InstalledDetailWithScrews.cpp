/*
 * Poses a slot's screws for close-up work and passes on their reports. EnableScrewingMode sets
 * each screw from the list of those still out, and a screw that is then turned in comes back
 * through OnScrewed, which raises ScrewInstalled with the detail's ID.
 */
#include "workshop/assembly/InstalledDetailWithScrews.h"

#include "workshop/assembly/ScrewView.h"

#include <algorithm>

using namespace engine;

namespace Tavrin::Car {

void InstalledDetailWithScrews::EnableScrewingMode(const std::vector<int>& unscrewedBoltIndexes) {
    if (Camera) {
        // Only the height is set, so the camera keeps its x and z: with the centre at 0.5 and the
        // default offset, y becomes 0.666.
        Vec3 position = Camera->Position();
        position.y = VisualCenter->Position().y + CamOffsetY;
        Camera->SetPosition(position);
        Camera->SetActive(true);
    }
    for (const Ref<ScrewView>& screw : Screws) {
        if (std::ranges::find(unscrewedBoltIndexes, screw->Index) == unscrewedBoltIndexes.end()) {
            screw->SetScrewedState();
        } else {
            // SetUnscrewedState does not light the outline itself, whereas SetScrewedState does
            // put it out.
            screw->SetUnscrewedState();
            screw->HighlightOn();
        }
    }
}

void InstalledDetailWithScrews::DisableScrewingMode() {
    if (Camera)
        Camera->SetActive(false);
    for (const Ref<ScrewView>& screw : Screws)
        screw->HighlightOff();
}

void InstalledDetailWithScrews::OnCreate() {
    InstalledDetail::OnCreate();
    DisableScrewingMode();
}

// A screw reports being turned in once for each time that it was out, so one subscription serves both of its states.
void InstalledDetailWithScrews::OnEnable() {
    for (const Ref<ScrewView>& screw : Screws)
        screw->VisualScrewed.Add(this, &InstalledDetailWithScrews::OnScrewed);
}

void InstalledDetailWithScrews::OnDisable() {
    for (ScrewView* screw : Screws) {
        if (screw)
            screw->VisualScrewed.RemoveAll(this);
    }
}

void InstalledDetailWithScrews::OnScrewed(ScrewView& screw) {
    ScrewInstalled(ID, screw.Index);
}

}  // namespace Tavrin::Car
