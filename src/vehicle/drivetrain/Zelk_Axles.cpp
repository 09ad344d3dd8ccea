/*
 * Hands out a reference to the one axle list, so Zelk_Axle::TakeSlot can append to it directly,
 * and registers itself with the car.
 */
#include "vehicle/drivetrain/Zelk_Axles.h"

#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/drivetrain/Zelk_Axle.h"

using namespace engine;

Zelk_AxleList& Zelk_Axles::Axles() {
    if (_axles.empty())
        _axles = ToRefs(Owner().GetAllInChildren<Zelk_Axle>(Inactive::Include));
    return _axles;
}

bool Zelk_Axles::TakeSlot(Zelk_CarController& car) {
    car.SetAxleManager(this);
    return true;
}
