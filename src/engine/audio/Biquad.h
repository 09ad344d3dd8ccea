#pragma once

namespace engine {

/// A two-pole filter for samples at the waveform's rate. Call it with each sample in turn.
class Biquad {
public:
    static Biquad LowPass(float cutoff, float resonance = 0.707f);
    static Biquad HighPass(float cutoff, float resonance = 0.707f);
    /// Leaves the centre frequency as loud as it was.
    static Biquad BandPass(float center, float resonance);

    float operator()(float input) {
        const double output = _b0 * input + _state1;
        _state1 = _b1 * input - _a1 * output + _state2;
        _state2 = _b2 * input - _a2 * output + KeepNormal;
        return static_cast<float>(output);
    }

private:
    /// Stops a dying signal from reaching the denormal numbers, which are very slow.
    static constexpr double KeepNormal = 1e-20;

    Biquad(float frequency, float resonance);

    // Doubles, since poles for low frequencies lie too close to 1 for floats.
    double _b0 = 0, _b1 = 0, _b2 = 0, _a1 = 0, _a2 = 0;
    double _state1 = 0, _state2 = 0;
};

}  // namespace engine
