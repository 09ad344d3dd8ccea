#include "vehicle/effects/Zelk_WheelSlipParticles.h"

#include "engine/render/ParticleSystem.h"

using namespace engine;

ParticleSystem* Zelk_WheelSlipParticles::WheelParticles() {
    ParticleSystem* particles = wheelParticles;
    if (!particles) {
        particles = Owner().Get<ParticleSystem>();
        wheelParticles = particles;
    }
    if (!particles)
        Log::Error(Name() + " needs a particle emitter for wheel slip effects.");
    return particles;
}

// Every wheel asks this of every ground's emitter each frame, so the emitter is looked up once a call.
void Zelk_WheelSlipParticles::Emit(bool state, float volume) {
    if (ParticleSystem* particles = WheelParticles()) {
        particles->EnableEmission(state);
        particles->emissionRate = RateAt(volume);
    }
}

void Zelk_WheelSlipParticles::SetEmissionRate(float volume) {
    if (ParticleSystem* particles = WheelParticles())
        particles->emissionRate = RateAt(volume);
}
