#pragma once

#include "vehicle/core/Zelk_Component.h"

namespace engine {
class ParticleSystem;
}

/// The smoke or spray of one slipping wheel on one ground.
class Zelk_WheelSlipParticles : public Zelk_Component {
public:
    float minEmissionRate = 2.5f;  ///< particles a second at volume 0
    float maxEmissionRate = 25;    ///< at volume 1
    FIELDS(Zelk_WheelSlipParticles, minEmissionRate, maxEmissionRate)

    /// The emitter on this object. Without one it logs an error.
    engine::ParticleSystem* WheelParticles();
    void Emit(bool state, float volume = 0.5f);
    void SetEmissionRate(float volume);

private:
    bool NeedsVehicle() const override { return false; }
    float RateAt(float volume) const { return engine::Lerp(minEmissionRate, maxEmissionRate, volume); }

    engine::Ref<engine::ParticleSystem> wheelParticles;
};
