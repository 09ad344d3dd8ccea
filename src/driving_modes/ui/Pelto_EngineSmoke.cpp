/*
 * Keeps the smoke at its offset each frame and sets its emission from the damage of the vehicle
 * found among the parents.
 */
#include "driving_modes/ui/Pelto_EngineSmoke.h"

#include "driving_modes/missions/APelto_Vehicle.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

APelto_Vehicle* Pelto_EngineSmoke::Vehicle() {
    if (!vehicle)
        vehicle = Owner().GetInParents<APelto_Vehicle>(Inactive::Include);
    return vehicle;
}

float Pelto_EngineSmoke::EmissionRate() {
    if (!Vehicle())
        return maximumEmission;
    // With the default limits, damage 75 gives 10 + 90 * 0.75 = 77.5. Damage outside 0 to 100 is
    // clamped.
    return minimumEmission + (maximumEmission - minimumEmission) * Clamp(vehicle->damage / 100, 0, 1);
}

void Pelto_EngineSmoke::OnFrame() {
    Owner().SetLocalPosition(positionOffset);
    if (!engineSmokeParticle)
        return;
    engineSmokeParticle->EnableEmission(Vehicle() && vehicle->damage > damageLimit);
    engineSmokeParticle->emissionRate = EmissionRate();
}
