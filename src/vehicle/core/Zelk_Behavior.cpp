/*
 * Writes a behaviour preset into whichever parts a car has, through one overload of Apply for each
 * kind of part. Switches, curves and friction are overwritten, while most tuned strengths, speeds
 * and times are only confined to the preset's range, so a car keeps its own figure where that
 * fits. The overload for the axles carries the preset on to their wheels. A figure that one preset
 * has moved is not restored by the next, which starts from the moved value.
 */
#include "vehicle/core/Zelk_Behavior.h"

#include "engine/physics/Rigidbody.h"
#include "vehicle/aids/Zelk_Input.h"
#include "vehicle/aids/Zelk_Stability.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/drivetrain/Zelk_Axle.h"
#include "vehicle/drivetrain/Zelk_Axles.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"

using namespace engine;

namespace {

using Preset = Zelk_Settings::BehaviorType;

// With a range of 0.1 to 0.3, a figure of 0.5 becomes 0.3 and one of 0.2 stays. The minimum must
// not exceed the maximum.
void Confine(float& figure, float minimum, float maximum) {
    figure = Clamp(figure, minimum, maximum);
}

void Apply(const Preset& preset, Zelk_Stability& stability) {
    stability.ABS = preset.ABS;
    stability.ESP = preset.ESP;
    stability.TCS = preset.TCS;
    stability.steeringHelper = preset.steeringHelper;
    stability.tractionHelper = preset.tractionHelper;
    stability.angularDragHelper = preset.angularDragHelper;
    Confine(stability.steerHelperStrength, preset.steeringHelperStrengthMinimum, preset.steeringHelperStrengthMaximum);
    Confine(stability.tractionHelperStrength, preset.tractionHelperStrengthMinimum,
            preset.tractionHelperStrengthMaximum);
    Confine(stability.angularDragHelperStrength, preset.angularDragHelperMinimum, preset.angularDragHelperMaximum);
}

void Apply(const Preset& preset, Zelk_Input& input) {
    input.steeringCurve = preset.steeringCurve;
    input.steeringLimiter = preset.limitSteering;
    input.counterSteering = preset.counterSteering;
    Confine(input.counterSteerFactor, preset.counterSteeringMinimum, preset.counterSteeringMaximum);
    // Comes last, when the new curve and limits are already in place.
    input.ResetInputs();
}

void Apply(const Preset& preset, Zelk_WheelCollider& wheel) {
    wheel.driftMode = preset.driftMode;
    wheel.stableFrictionCurves = preset.highSpeedWheelStabilizer;
    // The wheel's place relative to its parent decides: ahead of the origin it takes the _F
    // figures, and at zero or behind it the _R figures.
    if (wheel.Owner().LocalPosition().z > 0) {
        wheel.SetFrictionCurvesForward(preset.forwardExtremumSlip_F, preset.forwardExtremumValue_F,
                                       preset.forwardAsymptoteSlip_F, preset.forwardAsymptoteValue_F);
        wheel.SetFrictionCurvesSideways(preset.sidewaysExtremumSlip_F, preset.sidewaysExtremumValue_F,
                                        preset.sidewaysAsymptoteSlip_F, preset.sidewaysAsymptoteValue_F);
    } else {
        wheel.SetFrictionCurvesForward(preset.forwardExtremumSlip_R, preset.forwardExtremumValue_R,
                                       preset.forwardAsymptoteSlip_R, preset.forwardAsymptoteValue_R);
        wheel.SetFrictionCurvesSideways(preset.sidewaysExtremumSlip_R, preset.sidewaysExtremumValue_R,
                                        preset.sidewaysAsymptoteSlip_R, preset.sidewaysAsymptoteValue_R);
    }
}

void Apply(const Preset& preset, Zelk_Axles& axles) {
    // With fewer than two axles nothing is written, neither to the axle nor to its wheels.
    if (axles.Axles().size() < 2)
        return;
    for (Zelk_Axle* axle : axles.Axles()) {
        if (!axle)
            continue;
        // Has a lower bound only, so an axle that is already stiffer keeps its force.
        axle->antirollForce = Max(axle->antirollForce, preset.antiRollMinimum);
        Confine(axle->steerSpeed, preset.steeringSpeedMinimum, preset.steeringSpeedMaximum);
        for (Zelk_WheelCollider* wheel : axle->Wheels())
            Apply(preset, *wheel);
    }
}

void Apply(const Preset& preset, Zelk_Gearbox& gearbox) {
    gearbox.shiftThreshold = preset.gearShiftingThreshold;
    Confine(gearbox.shiftingTime, preset.gearShiftingDelayMinimum, preset.gearShiftingDelayMaximum);
}

void Apply(const Preset& preset, Zelk_Differential& differential) {
    differential.differentialType = preset.differentialType;
}

void Apply(const Preset& preset, Rigidbody& body) {
    // While the angular drag helper is on, it moves this same damping in each physics step, so the
    // preset's value is then just where it starts.
    body.angularDamping = preset.angularDrag;
}

// The type of the part picks the overload. Those overloads sit in an unnamed namespace, so a new
// one must be declared above this template to be found.
template <class Part>
void ApplyIfPresent(const Preset& preset, Part* part) {
    if (part)
        Apply(preset, *part);
}

}  // namespace

void ApplyBehavior(const Preset& preset, Zelk_CarController& car) {
    ApplyIfPresent(preset, car.Rigid());
    ApplyIfPresent(preset, car.Stability());
    ApplyIfPresent(preset, car.Inputs());
    ApplyIfPresent(preset, car.AxleManager());
    ApplyIfPresent(preset, car.Gearbox());
    // The list may hold null entries, which the same check passes over.
    for (Zelk_Differential* differential : car.Differentials())
        ApplyIfPresent(preset, differential);
}
