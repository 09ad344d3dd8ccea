#include "vehicle/effects/Zelk_WheelSlipParticles.h"

#include "engine/render/ParticleSystem.h"

using namespace engine;

ParticleSystem* Zelk_WheelSlipParticles::WheelParticles() {
    if (!wheelParticles)
        wheelParticles = Owner().Get<ParticleSystem>();
    if (!wheelParticles)
        Log::Error(Name() + " needs a particle emitter for wheel slip effects.");
    return wheelParticles;
}

void Zelk_WheelSlipParticles::Emit(bool state, float volume) {
    if (ParticleSystem* particles = WheelParticles()) {
        particles->EnableEmission(state);
        SetEmissionRate(volume);
    }
}

void Zelk_WheelSlipParticles::SetEmissionRate(float volume) {
    if (ParticleSystem* particles = WheelParticles())
        particles->emissionRate = Lerp(minEmissionRate, maxEmissionRate, volume);
}
