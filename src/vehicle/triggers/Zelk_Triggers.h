#pragma once

#include "engine/physics/Listeners.h"
#include "vehicle/core/Zelk_GenericComponent.h"

namespace engine {
class BoxCollider;
}

// Trigger volumes that serve the cars that drive into them. Each acts on the first car controller on or above the
// collider that it touches, and ignores everything else.

/// Pours fuel into a car that stands in it; only a car that can be damaged keeps a tank here.
class Zelk_GasStation : public Zelk_GenericComponent, public engine::TriggerListener {
public:
    float refillSpeed = 1;  ///< litres a second, for each of the car's colliders inside
    FIELDS(Zelk_GasStation, refillSpeed)

private:
    void OnTriggerStay(engine::Collider& other) override;
};

/// Asks a car that enters it to be repaired.
class Zelk_RepairStation : public Zelk_GenericComponent, public engine::TriggerListener {
private:
    void OnTriggerEnter(engine::Collider& other) override;
};

/// Lets the air out of the tyres that roll over it.
class Zelk_SpikeStrip : public Zelk_GenericComponent, public engine::TriggerListener {
public:
    engine::Ref<engine::BoxCollider> col;

private:
    void OnCreate() override;
    void OnTriggerStay(engine::Collider& other) override;
};

/// Brakes a car inside it through its body's damping, harder the faster it goes, and gives each car its own damping
/// back when it leaves.
class Zelk_SpeedLimiter : public Zelk_GenericComponent, public engine::TriggerListener {
public:
    float defaultDrag = -1;  ///< the first car's damping; -1 before any came

private:
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    std::vector<std::pair<engine::Ref<Zelk_CarController>, float>> _dampings;
};

/// Moves a car that enters it, with its trailer, to a spawn point, and leaves both at rest.
class Zelk_Teleporter : public Zelk_GenericComponent, public engine::TriggerListener {
public:
    engine::Ref<engine::Object> spawnPoint;
    FIELDS(Zelk_Teleporter, spawnPoint)

private:
    void OnTriggerEnter(engine::Collider& other) override;
};
