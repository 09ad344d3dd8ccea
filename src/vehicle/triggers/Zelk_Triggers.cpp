/*
 * Finds the car above a touching collider and acts on it through its own components. The gas
 * station fills the tank for as long as contact lasts, the repair station and the spike strip set
 * flags on the damage component, and the teleporter hands the car to Zelk::Transport. Only the
 * speed limiter keeps state per car, saved on the first contact and given back on exit.
 */
#include "vehicle/triggers/Zelk_Triggers.h"

#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "vehicle/aids/Zelk_FuelTank.h"
#include "vehicle/core/Zelk.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_OtherAddons.h"
#include "vehicle/damage/Zelk_Damage.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"

using namespace engine;

namespace {

Zelk_CarController* VehicleOf(const Collider& collider) {
    return collider.Owner().GetInParents<Zelk_CarController>(Inactive::Include);
}

}  // namespace

void Zelk_GasStation::OnTriggerStay(Collider& other) {
    Zelk_CarController* vehicle = VehicleOf(other);
    if (!vehicle || !vehicle->Damage())
        return;
    if (Zelk_OtherAddons* addons = vehicle->OtherAddonsManager(); addons && addons->FuelTank())
        addons->FuelTank()->Refill(refillSpeed);
}

void Zelk_RepairStation::OnTriggerEnter(Collider& other) {
    if (Zelk_CarController* vehicle = VehicleOf(other); vehicle && vehicle->Damage())
        vehicle->Damage()->repairNow = true;
}

void Zelk_SpikeStrip::OnCreate() {
    col = Owner().Get<BoxCollider>();
    if (col)
        col->SetTrigger(true);
}

void Zelk_SpikeStrip::OnTriggerStay(Collider& other) {
    Zelk_CarController* vehicle = VehicleOf(other);
    if (!Enabled() || !vehicle || !col)
        return;
    // Tests the position of the wheel's object, not the tyre's surface, so the box must reach up
    // to it.
    const Bounds strip = col->WorldBounds();
    for (const Ref<Zelk_WheelCollider>& wheel : vehicle->AllWheelColliders()) {
        if (!wheel || !strip.Contains(wheel->Owner().Position()))
            continue;
        wheel->Deflate();
        if (Zelk_Damage* damage = vehicle->Damage()) {
            // Asks for a new round of deformation and cancels a repair that was requested or done.
            damage->deformingNow = true;
            damage->deformed = false;
            damage->repairNow = false;
            damage->repaired = false;
        }
    }
}

void Zelk_SpeedLimiter::OnTriggerStay(Collider& other) {
    Zelk_CarController* vehicle = VehicleOf(other);
    if (!vehicle || !vehicle->Rigid())
        return;
    Rigidbody& body = *vehicle->Rigid();
    if (defaultDrag == -1)
        defaultDrag = body.linearDamping;
    // Saves the damping once, before the line below overwrites it; a later save would record the
    // limiter's own value.
    if (std::ranges::find(_dampings, vehicle, [](const auto& entry) { return entry.first.Get(); }) == _dampings.end())
        _dampings.emplace_back(vehicle, body.linearDamping);
    // A speed of 100 gives a damping of 2, and 50 gives 1.
    body.linearDamping = vehicle->absoluteSpeed() * 0.02f;
}

void Zelk_SpeedLimiter::OnTriggerExit(Collider& other) {
    Zelk_CarController* vehicle = VehicleOf(other);
    if (!vehicle)
        return;
    const auto entry = std::ranges::find(_dampings, vehicle, [](const auto& entry) { return entry.first.Get(); });
    if (entry == _dampings.end())
        return;
    // The first collider to leave restores the damping. If another is still inside, its next stay
    // saves the restored value and brakes again.
    if (vehicle->Rigid())
        vehicle->Rigid()->linearDamping = entry->second;
    _dampings.erase(entry);
    // Drops cars that were destroyed inside and so never left. It runs last because it would
    // invalidate `entry`.
    std::erase_if(_dampings, [](const auto& stale) { return !stale.first; });
}

void Zelk_Teleporter::OnTriggerEnter(Collider& other) {
    // A car's own trigger boxes, such as a hitch, don't set off the move.
    if (other.IsTrigger() || !spawnPoint)
        return;
    if (Zelk_CarController* vehicle = VehicleOf(other))
        Zelk::Transport(vehicle, spawnPoint->Position(), spawnPoint->Rotation());
}
