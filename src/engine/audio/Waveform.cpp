/*
 * Builds a mono sound in one buffer of samples, voice by voice. A tone or a hiss is rendered at
 * full level in a waveform of its own, filtered, shaped by its envelope and then mixed into the
 * target, and a ring is a tone with a fixed envelope. The other calls rework the whole buffer in
 * place, so the order of a chain matters: a filter touches only what was added before it. Noise
 * and layer seeds are drawn from the waveform's own dice, so the same calls in the same order give
 * the same sound.
 */
#include "engine/audio/Waveform.h"

#include "engine/audio/Biquad.h"

namespace engine {
namespace {

constexpr float SampleTime = 1.f / Waveform::SampleRate;
constexpr float ToAThousandth = -6.9078f;  // ln(0.001)
// The decay is 0 by default, so each factor in Envelope::At is 1 and this shape changes nothing.
constexpr Envelope Steady{.attack = 0, .release = 0};

// A negative time counts as 0, since the conversion to an unsigned count would make it huge.
std::size_t SampleCount(float seconds) {
    return std::max(RoundToInt(seconds * Waveform::SampleRate), 0);
}

float TimeOf(std::size_t sample) {
    return static_cast<float>(sample) * SampleTime;
}

/// Rounds off a jump at phase 0, which would otherwise fold back as a whistle.
float RoundedJump(float phase, float step) {
    // Only the samples within one step of the jump are bent. With a step of 0.01, phase 0.005
    // gives -0.25, which lifts the saw from -0.99 to -0.74, and phase 0.995 mirrors it.
    const float after = Clamp01(1 - phase / step);
    const float before = Clamp01(1 - (1 - phase) / step);
    return before * before - after * after;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - RoundedJump(phase, step);
}

float Oscillate(Wave wave, float phase, float step) {
    switch (wave) {
    case Wave::Sine:
        return std::sin(2 * Pi * phase);
    case Wave::Triangle:
        // The quarter turn makes it start at 0 and rise, as the sine does: phase 0.25 gives 1 and
        // phase 0.75 gives -1.
        return 1 - 4 * Abs(Repeat(phase + 0.25f, 1) - 0.5f);
    case Wave::Saw:
        return Saw(phase, step);
    case Wave::Square:
        // Two saws half a cycle apart: their ramps cancel and leave 1 in the first half and -1 in
        // the second, with both jumps rounded.
        return Saw(Repeat(phase + 0.5f, 1), step) - Saw(phase, step);
    }
    return 0;
}

/// The nearest frequency that goes a whole number of times into the length.
float FittedTo(float length, float frequency) {
    // Over 2 seconds, 440.3 Hz makes 880.6 cycles, which become 881, so the answer is 440.5 Hz. At
    // least one cycle remains.
    return Max(std::round(frequency * length), 1) / length;
}

/// A delay line fed back on itself, a little duller each time round.
class Echo {
public:
    // The gain of one trip is such that the trips made in `decay` seconds multiply to a
    // thousandth. A delay of 0.1 s and a decay of 1 s give about 0.5, and ten trips of that give
    // 0.001.
    Echo(std::size_t delay, float decay) : _line(delay), _feedback(std::exp(ToAThousandth * TimeOf(delay) / decay)) {}

    float operator()(float input) {
        const float output = _line[_place];
        // The tiny offset keeps a dying tail out of the denormal numbers, which many processors
        // handle slowly.
        _dulled = LerpUnclamped(output, _dulled, 0.3f) + 1e-20f;
        _line[_place] = input + _dulled * _feedback;
        _place = (_place + 1) % _line.size();
        return output;
    }

private:
    std::vector<float> _line;
    float _feedback;
    float _dulled = 0;
    std::size_t _place = 0;
};

/// Smears echoes in time without colouring them.
class Diffuser {
public:
    explicit Diffuser(std::size_t delay) : _line(delay) {}

    float operator()(float input) {
        // The two factors of 0.5 must stay equal, with opposite signs on the input and the
        // feedback, or some frequencies would come out louder than others.
        const float output = _line[_place] - 0.5f * input;
        _line[_place] = input + 0.5f * output;
        _place = (_place + 1) % _line.size();
        return output;
    }

private:
    std::vector<float> _line;
    std::size_t _place = 0;
};

}  // namespace

float Envelope::At(float time, float length) const {
    const float rise = attack > 0 ? Clamp01(time / attack) : 1;
    const float fall = decay > 0 ? Lerp(sustain, 1, std::exp(ToAThousandth * Max(time - attack, 0) / decay)) : 1;
    const float fade = release > 0 ? Clamp01((length - time) / release) : 1;
    return rise * fall * fade;
}

float Waveform::NoteFrequency(float note) {
    // Twelve notes double the frequency: 81 gives 880 Hz and 57 gives 220 Hz.
    return 440 * std::exp2((note - 69) / 12);
}

// There is at least one sample, so Length() is above 0 and can be divided by.
Waveform::Waveform(float seconds, bool loops, std::uint64_t seed)
    : _samples(std::max<std::size_t>(SampleCount(seconds), 1)), _loops(loops), _dice(seed) {}

Waveform Waveform::NewLayer() {
    // The seed is a draw from these dice, so layers differ from each other, and each call shifts
    // the noise drawn here later.
    return Waveform(Length(), _loops, _dice.Int(0, 1 << 30));
}

template <class Filter>
Waveform& Waveform::Apply(Filter filter) {
    // Once round beforehand, so that the start hears what the end left ringing.
    if (_loops) {
        // This pass discards its output and only warms up the filter's state.
        for (const float sample : _samples)
            filter(sample);
    }
    for (float& sample : _samples)
        sample = filter(sample);
    return *this;
}

Waveform Waveform::VoiceOfLength(float length) const {
    // A voice with a length of its own is a one-shot even inside a loop, and Mix wraps its tail
    // round.
    return length > 0 ? Waveform(length, false) : Waveform(Length(), _loops);
}

Waveform& Waveform::MixVoice(Waveform& voice, const Envelope& envelope, float gain, float at) {
    const Envelope& shape = voice._loops ? Steady : envelope;
    voice.Modulate([&, length = voice.Length()](float time) { return shape.At(time, length); });
    return Mix(voice, gain, at);
}

Waveform& Waveform::Add(const Tone& tone) {
    Waveform voice = VoiceOfLength(tone.length);
    const float length = voice.Length();
    const float start = voice._loops ? FittedTo(length, tone.frequency) : tone.frequency;
    const float vibratoRate = voice._loops ? FittedTo(length, tone.vibratoRate) : tone.vibratoRate;
    const bool glides = tone.glideTo > 0 && !voice._loops;
    // The factor per sample is constant, so the pitch moves evenly. From 440 to 880 Hz in one
    // second it is the 44100th root of 2.
    const double glide = glides ? std::pow(double{tone.glideTo} / start, 1.0 / double(voice._samples.size())) : 1;
    const float vibratoDepth = std::exp2(tone.vibrato / 12) - 1;

    double phase = 0;
    double step = double{start} / SampleRate;
    for (std::size_t i = 0; i < voice._samples.size(); ++i) {
        voice._samples[i] = Oscillate(tone.wave, static_cast<float>(phase), static_cast<float>(step));
        phase += vibratoDepth == 0 ? step : step * (1 + vibratoDepth * std::sin(2 * Pi * vibratoRate * TimeOf(i)));
        // The oscillators expect a phase from 0 up to 1, and a small one also keeps its precision
        // as a float.
        phase -= std::floor(phase);
        step *= glide;
    }
    if (tone.lowPass > 0)
        voice.LowPass(tone.lowPass);
    return MixVoice(voice, tone.envelope, tone.gain, tone.at);
}

Waveform& Waveform::Add(const Hiss& hiss) {
    Waveform voice = VoiceOfLength(hiss.length);
    for (float& sample : voice._samples)
        sample = _dice.Range(-1, 1);
    if (hiss.low > 0)
        voice.HighPass(hiss.low);
    if (hiss.high > 0)
        voice.LowPass(hiss.high);
    // Filtering changes the level by an amount that depends on the band, so the peak is brought
    // back to 1 before envelope and gain apply.
    return MixVoice(voice.Normalize(1), hiss.envelope, hiss.gain, hiss.at);
}

Waveform& Waveform::Add(const Ring& ring) {
    return Add(Tone{.at = ring.at,
                    .length = ring.decay,
                    .frequency = ring.frequency,
                    .gain = ring.gain,
                    .envelope = {.attack = 0, .decay = ring.decay, .release = 0}});
}

Waveform& Waveform::Add(const std::function<float(float)>& signal) {
    for (std::size_t i = 0; i < _samples.size(); ++i)
        _samples[i] += signal(TimeOf(i));
    return *this;
}

Waveform& Waveform::Mix(const Waveform& other, float gain, float at) {
    // In a loop of 2 seconds, -0.25 starts at 1.75. In a one-shot a negative time starts at 0.
    std::size_t place = SampleCount(_loops ? Repeat(at, Length()) : at);
    for (const float sample : other._samples) {
        if (place >= _samples.size() && !_loops)
            break;
        if (place >= _samples.size())
            place = 0;
        _samples[place++] += sample * gain;
    }
    return *this;
}

Waveform& Waveform::Modulate(const std::function<float(float)>& gain) {
    for (std::size_t i = 0; i < _samples.size(); ++i)
        _samples[i] *= gain(TimeOf(i));
    return *this;
}

Waveform& Waveform::LowPass(float cutoff, float resonance) {
    return Apply(Biquad::LowPass(cutoff, resonance));
}

Waveform& Waveform::HighPass(float cutoff, float resonance) {
    return Apply(Biquad::HighPass(cutoff, resonance));
}

Waveform& Waveform::BandPass(float center, float resonance) {
    return Apply(Biquad::BandPass(center, resonance));
}

Waveform& Waveform::Resonate(float center, float resonance, float gain) {
    Biquad band = Biquad::BandPass(center, resonance);
    // The filter is captured by reference, so its state carries over from one pass of Apply to the
    // next.
    return Apply([&](float sample) { return sample + gain * band(sample); });
}

Waveform& Waveform::Saturate(float drive) {
    // Dividing by this keeps a sample of 1 at 1. The floor on the drive prevents a division of 0
    // by 0.
    const float fullScale = std::tanh(Max(drive, 0.01f));
    for (float& sample : _samples)
        sample = std::tanh(sample * Max(drive, 0.01f)) / fullScale;
    return *this;
}

Waveform& Waveform::Reverb(float decay, float wet) {
    // Delays with no common factor, so that the echoes never line up.
    std::vector<Echo> echoes;
    for (const std::size_t delay : {1123, 1277, 1423, 1559, 1693, 1871})
        echoes.emplace_back(delay, decay);
    Diffuser coarse(557);
    Diffuser fine(223);

    return Apply([&](float sample) {
        float sum = 0;
        for (Echo& echo : echoes)
            sum += echo(sample);
        return sample + wet * fine(coarse(sum / static_cast<float>(echoes.size())));
    });
}

Waveform& Waveform::Fade(float in, float out) {
    const Envelope fades{.attack = in, .release = out};
    return Modulate([&, length = Length()](float time) { return fades.At(time, length); });
}

Waveform& Waveform::Normalize(float peak) {
    // In a one-shot, taking out the mean would leave a step at both ends.
    const double sum = _loops ? std::accumulate(_samples.begin(), _samples.end(), 0.0) : 0;
    const float offset = static_cast<float>(sum / static_cast<double>(_samples.size()));
    const auto [lowest, highest] = std::ranges::minmax(_samples);
    // The farthest distance from the offset on either side. It is 0 for silence, which is left as
    // it is.
    const float loudest = Max(highest - offset, offset - lowest);
    if (loudest > 0) {
        for (float& sample : _samples)
            sample = (sample - offset) * (peak / loudest);
    }
    return *this;
}

}  // namespace engine
