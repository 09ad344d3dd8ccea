/*
 * On creation a zone finds the box on its own object, while a container moves its listed zones'
 * objects to a layer that rays ignore.
 */
#include "vehicle_control/ai/Zelk_AIBrakeZone.h"

#include "engine/physics/Colliders.h"

using namespace engine;

void Zelk_AIBrakeZone::OnCreate() {
    trigger = Owner().Get<BoxCollider>();
}

void Zelk_AIBrakeZonesContainer::OnCreate() {
    for (const Zelk_AIBrakeZone* zone : brakeZones) {
        if (zone)
            zone->Owner().SetLayer(Layers::IgnoreRaycast);
    }
}

void Zelk_AIBrakeZonesContainer::GetAllBrakeZones() {
    brakeZones = ToRefs(Owner().GetAllInChildren<Zelk_AIBrakeZone>(Inactive::Include));
}
