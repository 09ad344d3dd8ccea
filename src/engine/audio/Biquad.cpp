/*
 * Computes filter coefficients: the constructor places the poles, and each factory adds the zeros
 * and scales the result.
 */
#include "engine/audio/Biquad.h"

#include "engine/audio/Waveform.h"

namespace engine {

Biquad::Biquad(float frequency, float resonance) {
    // The frequency stays below half the sample rate, where the sine and with it the damping would
    // fall to 0.
    const double angle = 2.0 * Pi * Clamp(frequency / Waveform::SampleRate, 0.0001f, 0.49f);
    const double damping = std::sin(angle) / (2 * Max(resonance, 0.01f));
    _a1 = -2 * std::cos(angle) / (1 + damping);
    _a2 = (1 - damping) / (1 + damping);
}

Biquad Biquad::LowPass(float cutoff, float resonance) {
    Biquad filter(cutoff, resonance);
    // This scale gives a gain of exactly 1 at 0 Hz; the high pass does the same at half the sample
    // rate.
    filter._b0 = filter._b2 = (1 + filter._a1 + filter._a2) / 4;
    filter._b1 = 2 * filter._b0;
    return filter;
}

Biquad Biquad::HighPass(float cutoff, float resonance) {
    Biquad filter(cutoff, resonance);
    filter._b0 = filter._b2 = (1 - filter._a1 + filter._a2) / 4;
    filter._b1 = -2 * filter._b0;
    return filter;
}

Biquad Biquad::BandPass(float center, float resonance) {
    Biquad filter(center, resonance);
    filter._b0 = (1 - filter._a2) / 2;
    filter._b2 = -filter._b0;
    return filter;
}

}  // namespace engine
