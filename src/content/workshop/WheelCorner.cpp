/*
 * Lays a wheel's slot and its screws over the vehicle's moving wheel in each late frame, or
 * returns them to the hub when the wheel is off.
 */
#include "content/workshop/WheelCorner.h"

#include "engine/scene/Container.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"
#include "workshop/assembly/ICarConstructorService.h"
#include "workshop/assembly/InstalledWheel.h"

using namespace engine;

namespace Tavrin::Content {

void WheelCorner::Inject(Container& services) {
    services.Fill(_tree);
}

void WheelCorner::OnCreate() {
    // Taken before Follow first moves the slot, whose own position later includes the wheel's
    // travel.
    _hub = slot->Owner().LocalPosition();
}

void WheelCorner::Follow() const {
    const bool isOn = _tree->IsInstalled(slot->ID);
    stand->SetActive(!isOn);
    if (isOn)
        slot->Owner().SetPose(wheel->wheelModel->Position(), wheel->wheelModel->Rotation());
    else
        slot->Owner().SetLocalPose(_hub, {});
    screws->SetActive(isOn);
    screws->SetLocalPose(slot->Owner().LocalPosition(), slot->Owner().LocalRotation());
}

}  // namespace Tavrin::Content
