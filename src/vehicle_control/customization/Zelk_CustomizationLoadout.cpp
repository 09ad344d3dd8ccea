/*
 * Fills a vehicle's loadout from the managers that hold its parts. A manager passes itself to
 * UpdateLoadout, which finds its concrete type and overwrites only the fields that belong to it,
 * so the choices of the other managers stay as they are. The handling manager is the exception, as
 * it is given the loadout itself.
 */
#include "vehicle_control/customization/Zelk_CustomizationLoadout.h"

#include "vehicle_control/customization/Zelk_VehicleUpgrade_Appearance.h"
#include "vehicle_control/customization/Zelk_VehicleUpgrade_CustomizationManager.h"
#include "vehicle_control/customization/Zelk_VehicleUpgrade_Upgrades.h"

using namespace engine;

// Takes every field in the order of declaration. Twelve floats and then nine bools follow one
// another, so the compiler can't notice two swapped arguments of the same type.
Zelk_CustomizationData::Zelk_CustomizationData(bool initialized, float suspensionDistanceFront,
                                               float suspensionDistanceRear, float suspensionSpringForceFront,
                                               float suspensionSpringForceRear, float suspensionDamperFront,
                                               float suspensionDamperRear, float suspensionTargetFront,
                                               float suspensionTargetRear, float cambersFront, float cambersRear,
                                               float gearShiftingThreshold, float clutchThreshold, bool counterSteering,
                                               bool steeringLimiter, bool ABS, bool ESP, bool TCS, bool SH, bool NOS,
                                               bool revLimiter, bool automaticTransmission, Color headlightColor,
                                               Color wheelSmokeColor)
    : initialized(initialized), suspensionDistanceFront(suspensionDistanceFront),
      suspensionDistanceRear(suspensionDistanceRear), suspensionSpringForceFront(suspensionSpringForceFront),
      suspensionSpringForceRear(suspensionSpringForceRear), suspensionDamperFront(suspensionDamperFront),
      suspensionDamperRear(suspensionDamperRear), suspensionTargetFront(suspensionTargetFront),
      suspensionTargetRear(suspensionTargetRear), cambersFront(cambersFront), cambersRear(cambersRear),
      gearShiftingThreshold(gearShiftingThreshold), clutchThreshold(clutchThreshold), counterSteering(counterSteering),
      steeringLimiter(steeringLimiter), ABS(ABS), ESP(ESP), TCS(TCS), SH(SH), NOS(NOS), revLimiter(revLimiter),
      automaticTransmission(automaticTransmission), headlightColor(headlightColor), wheelSmokeColor(wheelSmokeColor) {}

// The first cast that fits decides. A null component or a type not listed here fits none, and the
// loadout stays unchanged. Values are read at once, so a manager must hold its new state before it
// reports.
void Zelk_CustomizationLoadout::UpdateLoadout(Zelk_UpgradeComponent* component) {
    if (auto* wheels = dynamic_cast<Zelk_VehicleUpgrade_WheelManager*>(component)) {
        wheel = wheels->wheelIndex;
    } else if (auto* upgrades = dynamic_cast<Zelk_VehicleUpgrade_UpgradeManager*>(component)) {
        engineLevel = upgrades->EngineLevel();
        brakeLevel = upgrades->BrakeLevel();
        handlingLevel = upgrades->HandlingLevel();
        speedLevel = upgrades->SpeedLevel();
    } else if (auto* paints = dynamic_cast<Zelk_VehicleUpgrade_PaintManager*>(component)) {
        paint = paints->color;
    } else if (auto* spoilers = dynamic_cast<Zelk_VehicleUpgrade_SpoilerManager*>(component)) {
        spoiler = spoilers->spoilerIndex;
    } else if (auto* sirens = dynamic_cast<Zelk_VehicleUpgrade_SirenManager*>(component)) {
        siren = sirens->sirenIndex;
    } else if (auto* handling = dynamic_cast<Zelk_VehicleUpgrade_CustomizationManager*>(component)) {
        // Works the other way round from the other branches: nothing is copied here, and the
        // manager receives the loadout to share its handling set.
        handling->ShareWith(*this);
    } else if (auto* decals = dynamic_cast<Zelk_VehicleUpgrade_DecalManager*>(component)) {
        decalIndexFront = decals->index_decalFront;
        decalIndexBack = decals->index_decalBack;
        decalIndexLeft = decals->index_decalLeft;
        decalIndexRight = decals->index_decalRight;
    } else if (auto* neons = dynamic_cast<Zelk_VehicleUpgrade_NeonManager*>(component)) {
        neonIndex = neons->index;
    }
}

// Compares the squared distance over four channels, alpha included, so opaque white differs from
// the unset paint. The limit is a distance of 0.00001; a single step of 1/255 in one channel
// squares to about 0.000015 and counts as different.
bool Zelk_SameColor(Color a, Color b) {
    const float r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b, al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al < 1e-10f;
}
