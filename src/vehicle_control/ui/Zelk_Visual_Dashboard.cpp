/*
 * Drives the instruments inside the vehicle model from the car's state in every frame: steering
 * wheel, two dials and interior lights. Turns are measured from a stored rest rotation, taken at
 * the start for the dials and at the first turn for the wheel, so they do not build up.
 */
#include "vehicle_control/ui/Zelk_Visual_Dashboard.h"

#include "engine/render/Text3D.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_OtherAddons.h"
#include "vehicle/effects/Zelk_Lights.h"

using namespace engine;

namespace {

// The name's numeric value picks the component to set, so the enum must keep its axes in the order
// X, Y, Z.
template <class AxisName>
Quat Clockwise(float degrees, AxisName name) {
    Vec3 axis;
    axis[static_cast<int>(name)] = 1;
    return AngleAxis(-degrees, axis);
}

}  // namespace

void Zelk_Visual_Dashboard::RPMDial::Init() {
    if (dial)
        dialOrgRotation = dial->LocalRotation();
}

void Zelk_Visual_Dashboard::RPMDial::Show(float value) const {
    // Without a dial its text is not written either.
    if (!dial)
        return;
    dial->SetLocalRotation(dialOrgRotation * Clockwise(multiplier * value, rotateAround));
    if (text)
        text->text = ToText(value, "F0");
}

void Zelk_Visual_Dashboard::InteriorLight::Init() const {
    if (lightSource)
        lightSource->renderMode = renderMode;
}

void Zelk_Visual_Dashboard::InteriorLight::Show(bool lit) const {
    if (!lightSource)
        return;
    // The light stays enabled and is darkened through its intensity alone.
    lightSource->SetEnabled(true);
    lightSource->intensity = lit ? intensity : 0;
}

void Zelk_Visual_Dashboard::TakeAddonSlot(Zelk_OtherAddons& addons) {
    addons.SetDashboard(this);
}

void Zelk_Visual_Dashboard::OnStart() {
    rPMDial.Init();
    speedDial.Init();
    for (const InteriorLight& light : interiorLights)
        light.Init();
}

void Zelk_Visual_Dashboard::OnFrame() {
    if (steeringWheel)
        TurnSteeringWheel();
    rPMDial.Show(Car().engineRPM);
    speedDial.Show(Car().absoluteSpeed());
    // A car without this part leaves the interior lights as they are.
    if (const Zelk_Lights* lights = Car().Lights())
        for (const InteriorLight& light : interiorLights)
            light.Show(lights->lowBeamHeadlights);
}

void Zelk_Visual_Dashboard::TurnSteeringWheel() {
    // Must be taken before the first turn below, or a turned wheel would count as straight ahead.
    if (!orgSteeringWheelRot)
        orgSteeringWheelRot = steeringWheel->LocalRotation();
    const Quat target =
        *orgSteeringWheelRot * Clockwise(Car().steerAngle * steeringAngleMultiplier, steeringWheelRotateAround);
    // Goes a fraction of the remaining way per frame, which eases the wheel in. With a smoother of
    // 5 and a 0.02 s frame that is 0.02 * 5 * 3 = 0.3 of it.
    steeringWheel->SetLocalRotation(
        Slerp(steeringWheel->LocalRotation(), target, Time::Delta() * steeringAngleSmoother * 3));
}
