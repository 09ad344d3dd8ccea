#pragma once

#include "driving_modes/core/APelto_Component.h"

namespace engine {
struct Collision;
}

/// The base of every computer-driven mission vehicle, beside its controller.
class APelto_Vehicle : public APelto_Component {
public:
    engine::Ref<Zelk_AIWaypointsContainer> waypointPath;
    float damageMP = 1;
    FIELDS(APelto_Vehicle, waypointPath, damageMP)

    float damage = 0;       ///< 0..100; at 100 it is wrecked
    bool finished = false;  ///< it has crossed a race's finish

    Zelk_CarController* CarController();
    /// Its computer driver, or none.
    Zelk_AI* AI();
    bool IsAlive() const { return damage < 100; }

    void SetCanControl(bool canControl);
    /// Sends its driver to the nearest waypoint of the path.
    void GetClosestWaypoint();
    void Wrecked() { SetCanControl(false); }
    void Finished();

protected:
    APelto_Vehicle() = default;

    /// Hands the path to the driver. Without either it logs that, disables this component and answers false.
    bool JoinPath();
    /// Shows or hides the health bar and the engine smoke, as far as the settings want them, making them when missing.
    void ShowAddons(bool shown);
    /// Takes one point of damage for each `impulsePerPoint` N s of a hard contact, and answers whether it was one.
    bool TakeHit(const engine::Collision& collision, float impulsePerPoint);

private:
    engine::Ref<Zelk_CarController> carController;
    engine::Ref<Zelk_AI> ai;
    engine::Ref<engine::Object> healthBar;
    engine::Ref<engine::Object> engineSmoke;
};
