/*
 * Collects the police cars below its object at creation and checks them every frame for wrecks to
 * restore. A wreck waits until each vehicle that is not one of the listed cops is farther away
 * than the clearance.
 */
#include "driving_modes/missions/Pelto_CopsManager.h"

#include "driving_modes/missions/Pelto_AI_Cop.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_SceneManager.h"
#include "vehicle/damage/Zelk_Damage.h"

using namespace engine;

Pelto_CopsManager* Pelto_CopsManager::Instance() {
    return CachedOrFound(instance);
}

void Pelto_CopsManager::GetAllCops() {
    allCops = ToRefs(Owner().GetAllInChildren<Pelto_AI_Cop>(Inactive::Include));
}

bool Pelto_CopsManager::IsPolice(const Object& vehicle) const {
    return std::ranges::any_of(allCops, [&](const Pelto_AI_Cop* cop) { return cop && &cop->Owner() == &vehicle; });
}

void Pelto_CopsManager::CheckCopsToRestore() {
    std::vector<Vec3> others;
    for (const Zelk_CarController* vehicle : Zelk_SceneManager::Instance().allVehicles) {
        // The cops are left out, since a wreck among these vehicles would be at distance 0 from
        // itself and never count as alone.
        if (vehicle && !IsPolice(vehicle->Owner()))
            others.push_back(vehicle->Owner().Position());
    }
    for (Pelto_AI_Cop* cop : allCops) {
        if (!cop || cop->damage < 100)
            continue;
        const Vec3 place = cop->Owner().Position();
        const bool alone =
            std::ranges::none_of(others, [&](Vec3 other) { return Distance(other, place) <= RestoreClearance; });
        if (alone)
            RestoreCop(*cop);
    }
}

void Pelto_CopsManager::RestoreCop(Pelto_AI_Cop& restoreCop) {
    restoreCop.damage = 0;
    // Damage and control are both reset, because the cop takes no target while either stands in
    // the way.
    restoreCop.SetCanControl(true);
    if (Zelk_Damage* body = restoreCop.CarController() ? restoreCop.CarController()->Damage() : nullptr)
        body->repairNow = true;
    const Object& car = restoreCop.Owner();
    // Only the heading is kept, so a car lying on its roof is set upright, lifted by 2 to come
    // down on its wheels.
    Zelk::Transport(restoreCop.CarController(), car.Position() + Axis::Up * 2.f, Euler(0, car.WorldEuler().y, 0));
}
