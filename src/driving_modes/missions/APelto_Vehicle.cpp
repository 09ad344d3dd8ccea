/*
 * Gives computer-driven vehicles their shared control, damage and path handling. The controller
 * and the driver are looked up on first use and then kept, and the driver is reached through the
 * controller. JoinPath has to succeed before the driver has a path to follow. Contacts go through
 * TakeHit, which adds up the damage and takes control away once it reaches 100.
 */
#include "driving_modes/missions/APelto_Vehicle.h"

#include "driving_modes/core/Pelto_Settings.h"
#include "driving_modes/missions/WaypointPaths.h"
#include "driving_modes/ui/Pelto_EngineSmoke.h"
#include "driving_modes/ui/Pelto_HealthBar.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_OtherAddons.h"
#include "vehicle_control/ai/Zelk_AI.h"

using namespace engine;

namespace {

template <class T>
void ShowAddon(Ref<Object>& addon, const Ref<T>& addonTemplate, Object& vehicle, bool shown) {
    // Made only when it is to be shown; hiding one that was never made does nothing.
    if (!addon && shown && addonTemplate)
        addon = Instantiate(*addonTemplate, &vehicle).Owner();
    if (addon)
        addon->SetActive(shown);
}

}  // namespace

Zelk_CarController* APelto_Vehicle::CarController() {
    if (!carController)
        carController = Owner().Get<Zelk_CarController>();
    return carController;
}

Zelk_AI* APelto_Vehicle::AI() {
    if (!ai && CarController() && CarController()->OtherAddonsManager())
        ai = CarController()->OtherAddonsManager()->AI();
    return ai;
}

void APelto_Vehicle::SetCanControl(bool canControl) {
    if (Zelk_CarController* car = CarController())
        car->canControl = canControl;
}

void APelto_Vehicle::GetClosestWaypoint() {
    if (!waypointPath)
        Log::Error("Waypoint Path is not selected on the " + Name() + ". Can't get the closest waypoint...");
    // A negative answer from the search becomes waypoint 0, so the index never falls before the
    // start of the path.
    if (Zelk_AI* driver = AI())
        driver->currentWaypointIndex = std::max(WaypointPaths::Closest(waypointPath, Owner().Position()), 0);
}

void APelto_Vehicle::Finished() {
    finished = true;
    SetCanControl(false);
}

bool APelto_Vehicle::JoinPath() {
    if (!AI()) {
        Log::Error("AI component couldn't found on " + Name() + ". Be sure this racer has AI controller component.");
    } else if (!waypointPath) {
        Log::Error("Waypoint path is not selected for " + Name() + ". Be sure this racer has a valid waypoint path.");
    } else {
        // The path goes in before the index, because the index counts along this path.
        AI()->waypointsContainer = waypointPath;
        GetClosestWaypoint();
        return true;
    }
    SetEnabled(false);
    return false;
}

bool APelto_Vehicle::TakeHit(const Collision& collision, float impulsePerPoint) {
    constexpr float HarmlessSpeed = 5;  // m/s
    if (!IsAlive() || Length(collision.relativeVelocity) < HarmlessSpeed)
        return false;
    // With 1200 N s per point and a damageMP of 1, an impulse of 6000 N s adds 5 points. The cap
    // lets a vehicle at 98 end at exactly 100, which wrecks it.
    damage = Min(damage + Length(collision.impulse) / impulsePerPoint * damageMP, 100);
    if (!IsAlive())
        Wrecked();
    return true;
}

void APelto_Vehicle::ShowAddons(bool shown) {
    const Pelto_Settings& settings = Pelto_Settings::OrDefaults();
    if (settings.showHealthBar)
        ShowAddon(healthBar, settings.healthBar, Owner(), shown);
    if (settings.showEngineSmoke)
        ShowAddon(engineSmoke, settings.engineSmoke, Owner(), shown);
}
