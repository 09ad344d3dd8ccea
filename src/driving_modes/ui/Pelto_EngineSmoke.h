#pragma once

#include "driving_modes/core/APelto_Component.h"

namespace engine {
class ParticleSystem;
}

/// Smoke from a badly damaged computer-driven car, thicker the worse the damage.
class Pelto_EngineSmoke : public APelto_Component {
public:
    engine::Ref<engine::ParticleSystem> engineSmokeParticle;
    float damageLimit = 60;      ///< above it the smoke starts
    float minimumEmission = 10;  ///< particles a second, as is the next
    float maximumEmission = 100;
    engine::Vec3 positionOffset{0, 0, 1.8f};
    FIELDS(Pelto_EngineSmoke, engineSmokeParticle, damageLimit, minimumEmission, maximumEmission, positionOffset)

    APelto_Vehicle* Vehicle();
    float EmissionRate();

private:
    void OnFrame() override;

    engine::Ref<APelto_Vehicle> vehicle;
};
