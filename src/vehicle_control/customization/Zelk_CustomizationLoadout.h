/*
 * Defines what is remembered about one customized vehicle: part indexes, upgrade levels and paint,
 * with the handling set nested inside. Managers report through IZelk_LoadoutComponent, and the
 * customizer stores the whole loadout as JSON. A default-constructed loadout stands for a vehicle
 * with nothing chosen.
 */
#pragma once

#include "engine/core/Fields.h"
#include "engine/math/Color.h"

// Only pointers to it are used here, so this header needs none of the manager headers.
class Zelk_UpgradeComponent;

/// A vehicle's handling set: suspension, cambers, colours, and switches that are kept but not applied.
struct Zelk_CustomizationData {
    bool initialized = false;  ///< taken from the vehicle
    float suspensionDistanceFront = 0.2f;
    float suspensionDistanceRear = 0.2f;
    float suspensionSpringForceFront = 55000;
    float suspensionSpringForceRear = 55000;
    float suspensionDamperFront = 3500;
    float suspensionDamperRear = 3500;
    float suspensionTargetFront = 0.5f;
    float suspensionTargetRear = 0.5f;
    float cambersFront = 0;
    float cambersRear = 0;
    float gearShiftingThreshold = 0.8f;
    float clutchThreshold = 0.1f;
    bool counterSteering = true;
    bool steeringLimiter = true;
    bool ABS = false;
    bool ESP = false;
    bool TCS = false;
    bool SH = false;
    bool NOS = false;
    bool revLimiter = false;
    bool automaticTransmission = false;
    engine::Color headlightColor = engine::Colors::White;
    engine::Color wheelSmokeColor = engine::Colors::White;
    // Names every member of the set. A new member has to be added here by hand, and to the long
    // constructor as well if callers are to pass it.
    FIELDS(Zelk_CustomizationData, initialized, suspensionDistanceFront, suspensionDistanceRear,
           suspensionSpringForceFront, suspensionSpringForceRear, suspensionDamperFront, suspensionDamperRear,
           suspensionTargetFront, suspensionTargetRear, cambersFront, cambersRear, gearShiftingThreshold,
           clutchThreshold, counterSteering, steeringLimiter, ABS, ESP, TCS, SH, NOS, revLimiter, automaticTransmission,
           headlightColor, wheelSmokeColor)

    Zelk_CustomizationData() = default;
    // Declaring this constructor removes the implicit default one, so the line above brings it
    // back; the customizationData member of a new loadout depends on it.
    Zelk_CustomizationData(bool initialized, float suspensionDistanceFront, float suspensionDistanceRear,
                           float suspensionSpringForceFront, float suspensionSpringForceRear,
                           float suspensionDamperFront, float suspensionDamperRear, float suspensionTargetFront,
                           float suspensionTargetRear, float cambersFront, float cambersRear,
                           float gearShiftingThreshold, float clutchThreshold, bool counterSteering,
                           bool steeringLimiter, bool ABS, bool ESP, bool TCS, bool SH, bool NOS, bool revLimiter,
                           bool automaticTransmission, engine::Color headlightColor, engine::Color wheelSmokeColor);
};

/// Takes the state of one manager into a loadout.
class IZelk_LoadoutComponent {
public:
    // Lets an implementation be deleted through a pointer to this interface.
    virtual ~IZelk_LoadoutComponent() = default;

    // Gets the base type only, so the implementation must work out which manager is reporting.
    virtual void UpdateLoadout(Zelk_UpgradeComponent* component) = 0;
};

/// Everything chosen for one vehicle. -1 is none chosen; the paint (1, 1, 1, 0) is unset.
struct Zelk_CustomizationLoadout : IZelk_LoadoutComponent {
    // Alpha 0 makes the difference: opaque white (1, 1, 1, 1) is still a paint that can be chosen.
    static constexpr engine::Color UnsetPaint{1, 1, 1, 0};

    engine::Color paint = UnsetPaint;
    // Index 0 is a choice like the others, so test for a chosen part against -1, not against zero.
    int spoiler = -1;
    int siren = -1;
    int wheel = -1;
    // Levels start at 0, unlike the indexes, and have no value for none chosen.
    int engineLevel = 0;
    int handlingLevel = 0;
    int brakeLevel = 0;
    int speedLevel = 0;
    // Each side has its own index, so one decal can be set while the other three stay at -1.
    int decalIndexFront = -1;
    int decalIndexBack = -1;
    int decalIndexLeft = -1;
    int decalIndexRight = -1;
    int neonIndex = -1;
    /// Once the customization manager has reported, it works on this very set.
    Zelk_CustomizationData customizationData;
    FIELDS(Zelk_CustomizationLoadout, paint, spoiler, siren, wheel, engineLevel, handlingLevel, brakeLevel, speedLevel,
           decalIndexFront, decalIndexBack, decalIndexLeft, decalIndexRight, neonIndex, customizationData)

    void UpdateLoadout(Zelk_UpgradeComponent* component) override;
};

/// Colours within the customization family's tolerance.
bool Zelk_SameColor(engine::Color a, engine::Color b);
