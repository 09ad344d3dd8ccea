/*
 * Writes a set of handling values to the vehicle and keeps the stored set in step with it. Each
 * setter changes the vehicle, stores the value in the set returned by CustomizationData(), then
 * calls RecordAndSave(). That set is the manager's own until Bind() or ShareWith() points _shared
 * at the customizer's loadout, so where a setter writes depends on what ran before it.
 * Initialize() captures the vehicle's defaults before it applies a set, and Restore() sends those
 * defaults through the same setters.
 */
#include "vehicle_control/customization/Zelk_VehicleUpgrade_CustomizationManager.h"

#include "engine/render/ParticleSystem.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/damage/Zelk_Damage.h"
#include "vehicle/drivetrain/Zelk_Axle.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"
#include "vehicle/effects/Zelk_Lights.h"
#include "vehicle/effects/Zelk_Particles.h"
#include "vehicle/effects/Zelk_WheelSlipParticles.h"

using namespace engine;

namespace {

// Fixed opacity of the wheel smoke; SetSmokeColor puts it in place of whatever alpha the chosen
// colour has.
constexpr float SmokeAlpha = 0.35f;

/// Every slip-particle system of every wheel.
std::vector<ParticleSystem*> SmokeOf(Zelk_CarController& car) {
    std::vector<ParticleSystem*> systems;
    Zelk_Particles* particles = car.Particles();
    if (!particles)
        return systems;
    for (const Zelk_Particles::WheelParticles& wheel : particles->wheelParticles) {
        for (const Ref<Zelk_WheelSlipParticles>& slip : wheel.allWheelParticles) {
            // Skips empty entries and those whose object has no particle system, so the list holds
            // no null. The pointers are borrowed, which is why the list is built again for each
            // use instead of being kept.
            if (ParticleSystem* system = slip ? slip->Owner().Get<ParticleSystem>() : nullptr)
                systems.push_back(system);
        }
    }
    return systems;
}

}  // namespace

// Returns a reference, so the setters write straight into the loadout once _shared is set. Do not
// hold it across Bind() or ShareWith(): it would still refer to the earlier set.
Zelk_CustomizationData& Zelk_VehicleUpgrade_CustomizationManager::CustomizationData() {
    return _shared ? _shared->customizationData : _own;
}

void Zelk_VehicleUpgrade_CustomizationManager::ShareWith(Zelk_CustomizationLoadout& loadout) {
    if (_shared.get() == &loadout)
        return;
    Zelk_Customizer* customizer = CarController() ? Car().Customizer() : nullptr;
    // Only the customizer's own loadout can be shared, because _shared needs its shared_ptr and
    // the parameter is a bare reference. Any other loadout just receives a copy of the current
    // values, and the set in use stays the same.
    if (!customizer || customizer->loadout.get() != &loadout) {
        loadout.customizationData = CustomizationData();
        return;
    }
    // The copy has to come before _shared changes. Afterwards CustomizationData() would return the
    // loadout's own set, and the values used so far would not reach it.
    loadout.customizationData = CustomizationData();
    _shared = customizer->loadout;
}

void Zelk_VehicleUpgrade_CustomizationManager::Capture(Zelk_CustomizationData& data) {
    if (!CarController())
        return;
    // Reads the left wheel only and takes it to speak for the axle, as the setters give both
    // wheels the same value. A missing axle, wheel or physics collider leaves the matching fields
    // as they were.
    const auto captureAxle = [&](Zelk_Axle* axle, float& camber, float& target, float& distance, float& spring,
                                 float& damper) {
        Zelk_WheelCollider* wheel = axle ? axle->leftWheelCollider.Get() : nullptr;
        if (!wheel)
            return;
        camber = wheel->camber;
        if (WheelCollider* physics = wheel->WheelCollider()) {
            // The setters write 1 - value, so the set keeps the mirror image of the spring's own.
            target = 1 - physics->suspensionSpring.targetPosition;
            distance = physics->suspensionDistance;
            spring = physics->suspensionSpring.spring;
            damper = physics->suspensionSpring.damper;
        }
    };
    captureAxle(Car().FrontAxle(), data.cambersFront, data.suspensionTargetFront, data.suspensionDistanceFront,
                data.suspensionSpringForceFront, data.suspensionDamperFront);
    captureAxle(Car().RearAxle(), data.cambersRear, data.suspensionTargetRear, data.suspensionDistanceRear,
                data.suspensionSpringForceRear, data.suspensionDamperRear);
    if (Zelk_Lights* lights = Car().Lights()) {
        const std::vector<Zelk_Light*> headlights = lights->Headlights();
        if (!headlights.empty() && headlights.front())
            data.headlightColor = headlights.front()->GetLightColor();
    }
    if (Zelk_Particles* particles = Car().Particles()) {
        // Looks at the first slip entry of each wheel. Every wheel with a particle system
        // overwrites the colour, so the last such wheel decides it.
        for (const Zelk_Particles::WheelParticles& wheel : particles->wheelParticles) {
            const Zelk_WheelSlipParticles* first =
                wheel.allWheelParticles.empty() ? nullptr : wheel.allWheelParticles.front().Get();
            if (const ParticleSystem* system = first ? first->Owner().Get<ParticleSystem>() : nullptr)
                data.wheelSmokeColor = system->startColor;
        }
    }
    // Set even when some parts were missing, but not without a car controller, as the method has
    // then already returned. The flag keeps InitializeAtFrameEnd() from capturing the same set
    // again.
    data.initialized = true;
}

void Zelk_VehicleUpgrade_CustomizationManager::Initialize() {
    // An inactive object starts no routine, so nothing is captured or applied until Initialize()
    // is called again while it is active.
    if (Owner().ActiveInHierarchy())
        StartRoutine(InitializeAtFrameEnd());
}

Routine Zelk_VehicleUpgrade_CustomizationManager::InitializeAtFrameEnd() {
    co_await EndOfFrame();
    // Must run before Apply(), which overwrites the vehicle's values; a later capture would take
    // customised values for the defaults. The flag keeps the first capture when Initialize() runs
    // again.
    if (!customizationDataDefault.initialized)
        Capture(customizationDataDefault);
    if (!Bind())
        co_return;
    // A loadout that holds no handling values yet takes the vehicle's current ones, so the Apply()
    // below does not write unset fields to the vehicle.
    if (!CustomizationData().initialized)
        Capture(CustomizationData());
    // Passes a copy, because the setters write into the very set being read and save after each
    // value.
    Apply(Zelk_CustomizationData(CustomizationData()));
}

// Each of the twelve setters saves on its own, so applying a set calls RecordAndSave() twelve
// times.
void Zelk_VehicleUpgrade_CustomizationManager::Apply(const Zelk_CustomizationData& data) {
    SetHeadlightsColor(data.headlightColor);
    SetSmokeColor(data.wheelSmokeColor);
    SetFrontCambers(data.cambersFront);
    SetRearCambers(data.cambersRear);
    SetFrontSuspensionsTargetPos(data.suspensionTargetFront);
    SetRearSuspensionsTargetPos(data.suspensionTargetRear);
    SetFrontSuspensionsDistances(data.suspensionDistanceFront);
    SetRearSuspensionsDistances(data.suspensionDistanceRear);
    SetFrontSuspensionsSpringForce(data.suspensionSpringForceFront);
    SetRearSuspensionsSpringForce(data.suspensionSpringForceRear);
    SetFrontSuspensionsSpringDamper(data.suspensionDamperFront);
    SetRearSuspensionsSpringDamper(data.suspensionDamperRear);
}

void Zelk_VehicleUpgrade_CustomizationManager::Restore() {
    // Runs before Bind(), so the defaults go into the set in use at this moment. If Bind() then
    // brings in an uninitialised loadout, the capture below reads a vehicle that is already
    // restored.
    Apply(Zelk_CustomizationData(customizationDataDefault));
    if (!Bind())
        return;
    if (!CustomizationData().initialized)
        Capture(CustomizationData());
}

void Zelk_VehicleUpgrade_CustomizationManager::Repair() {
    // Only raises a flag on the damage part; no repair is done within this call.
    if (Zelk_Damage* damage = CarController() ? Car().Damage() : nullptr)
        damage->repairNow = true;
}

bool Zelk_VehicleUpgrade_CustomizationManager::Bind() {
    Zelk_Customizer* customizer = CarController() ? Car().Customizer() : nullptr;
    if (!customizer) {
        Loadout();
        return false;
    }
    // Called before the loadout member is read, so the pointer taken is the one in place after
    // that call. _shared then shares ownership and keeps the loadout alive.
    customizer->GetLoadout();
    _shared = customizer->loadout;
    return true;
}

template <class Change>
void Zelk_VehicleUpgrade_CustomizationManager::ForAxle(bool front, Change change) {
    Zelk_Axle* axle = !CarController() ? nullptr : front ? Car().FrontAxle() : Car().RearAxle();
    if (!axle)
        return;
    // Either wheel may be missing; the change then reaches just the other one.
    for (Zelk_WheelCollider* wheel : {axle->leftWheelCollider.Get(), axle->rightWheelCollider.Get()}) {
        if (wheel)
            change(*wheel);
    }
}

void Zelk_VehicleUpgrade_CustomizationManager::SetHeadlightsColor(Color color) {
    if (CarController() && Car().Lights()) {
        for (Zelk_Light* headlight : Car().Lights()->Headlights()) {
            if (headlight)
                headlight->SetLightColor(color);
        }
    }
    // Stored even when the vehicle has no lights, so the choice is kept in the set regardless.
    CustomizationData().headlightColor = color;
    RecordAndSave();
}

void Zelk_VehicleUpgrade_CustomizationManager::SetSmokeColor(Color color) {
    const std::vector<ParticleSystem*> systems = CarController() ? SmokeOf(Car()) : std::vector<ParticleSystem*>();
    for (ParticleSystem* system : systems)
        system->startColor = color.WithAlpha(SmokeAlpha);
    // Stores what the systems really show: a colour with alpha 1 is kept with 0.35. Without any
    // system the colour is stored as given.
    CustomizationData().wheelSmokeColor = systems.empty() ? color : color.WithAlpha(SmokeAlpha);
    RecordAndSave();
}

void Zelk_VehicleUpgrade_CustomizationManager::SetFrontCambers(float angle) {
    ForAxle(true, [&](Zelk_WheelCollider& wheel) { wheel.camber = angle; });
    CustomizationData().cambersFront = angle;
    RecordAndSave();
}

void Zelk_VehicleUpgrade_CustomizationManager::SetRearCambers(float angle) {
    ForAxle(false, [&](Zelk_WheelCollider& wheel) { wheel.camber = angle; });
    CustomizationData().cambersRear = angle;
    RecordAndSave();
}

// The member pointer picks the field to store and the function picks the collider property to
// write, so one body serves all eight suspension setters. The value is stored even if no collider
// was there to take it.
void Zelk_VehicleUpgrade_CustomizationManager::SetSuspension(bool front, float Zelk_CustomizationData::* field,
                                                             float value, void (*set)(WheelCollider&, float)) {
    ForAxle(front, [&](Zelk_WheelCollider& wheel) {
        if (WheelCollider* physics = wheel.WheelCollider())
            set(*physics, value);
    });
    CustomizationData().*field = value;
    RecordAndSave();
}

namespace {

void SetTarget(WheelCollider& wheel, float target) {
    // The stored target runs opposite to the spring's position; Capture() does the same
    // subtraction, and the two must stay in step.
    wheel.suspensionSpring.targetPosition = 1 - target;
}
void SetDistance(WheelCollider& wheel, float distance) {
    wheel.suspensionDistance = distance;
}
void SetSpring(WheelCollider& wheel, float force) {
    wheel.suspensionSpring.spring = force;
}
void SetDamper(WheelCollider& wheel, float damper) {
    wheel.suspensionSpring.damper = damper;
}
// Replaces a travel of 0.01 or less, negative values included, with 0.05. So 0 becomes 0.05 while
// 0.02 stays 0.02, and the replaced value is the one stored too.
float Travel(float distance) {
    return distance <= 0.01f ? 0.05f : distance;
}

}  // namespace

void Zelk_VehicleUpgrade_CustomizationManager::SetFrontSuspensionsTargetPos(float targetPosition) {
    // Clamped before it is both applied and stored: 1.3 is kept as 1, which puts the spring's
    // position at 0.
    SetSuspension(true, &Zelk_CustomizationData::suspensionTargetFront, Clamp01(targetPosition), SetTarget);
}

void Zelk_VehicleUpgrade_CustomizationManager::SetRearSuspensionsTargetPos(float targetPosition) {
    SetSuspension(false, &Zelk_CustomizationData::suspensionTargetRear, Clamp01(targetPosition), SetTarget);
}

// Goes through both axle setters, so it stores two fields and saves twice.
void Zelk_VehicleUpgrade_CustomizationManager::SetAllSuspensionsTargetPos(float targetPosition) {
    SetFrontSuspensionsTargetPos(targetPosition);
    SetRearSuspensionsTargetPos(targetPosition);
}

void Zelk_VehicleUpgrade_CustomizationManager::SetFrontSuspensionsDistances(float distance) {
    SetSuspension(true, &Zelk_CustomizationData::suspensionDistanceFront, Travel(distance), SetDistance);
}

void Zelk_VehicleUpgrade_CustomizationManager::SetRearSuspensionsDistances(float distance) {
    SetSuspension(false, &Zelk_CustomizationData::suspensionDistanceRear, Travel(distance), SetDistance);
}

void Zelk_VehicleUpgrade_CustomizationManager::SetFrontSuspensionsSpringForce(float force) {
    SetSuspension(true, &Zelk_CustomizationData::suspensionSpringForceFront, force, SetSpring);
}

void Zelk_VehicleUpgrade_CustomizationManager::SetRearSuspensionsSpringForce(float force) {
    SetSuspension(false, &Zelk_CustomizationData::suspensionSpringForceRear, force, SetSpring);
}

void Zelk_VehicleUpgrade_CustomizationManager::SetFrontSuspensionsSpringDamper(float damper) {
    SetSuspension(true, &Zelk_CustomizationData::suspensionDamperFront, damper, SetDamper);
}

void Zelk_VehicleUpgrade_CustomizationManager::SetRearSuspensionsSpringDamper(float damper) {
    SetSuspension(false, &Zelk_CustomizationData::suspensionDamperRear, damper, SetDamper);
}
