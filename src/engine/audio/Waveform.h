#pragma once

#include "engine/math/Random.h"

#include <functional>
#include <vector>

// The synthesis kit. Times are in seconds, frequencies in hertz, and full scale is 1.

namespace engine {

enum class Wave { Sine, Triangle, Saw, Square };

/// How the loudness of a sound runs over its length.
struct Envelope {
    float attack = 0.005f;
    float decay = 0;        ///< the time in which it falls to a thousandth of the way to `sustain`; 0 holds it
    float sustain = 0;      ///< the level that the decay heads for
    float release = 0.02f;  ///< the fade at the end of its length

    float At(float time, float length) const;
};

/// A pitched sound. Without a length it fills the waveform; in a loop it is then steady and has no envelope.
struct Tone {
    float at = 0;
    float length = 0;
    float frequency = 440;
    float glideTo = 0;  ///< the frequency at the end; 0 stays
    Wave wave = Wave::Sine;
    float gain = 1;
    Envelope envelope;
    float vibrato = 0;  ///< semitones to each side
    float vibratoRate = 5;
    float lowPass = 0;  ///< 0 leaves it open
};

/// Noise within a band, with its peaks at `gain`. Its length works as a tone's.
struct Hiss {
    float at = 0;
    float length = 0;
    float low = 0;   ///< 0 leaves the band open below
    float high = 0;  ///< 0 leaves it open above
    float gain = 1;
    Envelope envelope;
};

/// One ringing mode of something struck. A few of them make a click, a clunk or a bell.
struct Ring {
    float at = 0;
    float frequency = 440;
    float decay = 0.2f;  ///< until it is a thousandth as loud
    float gain = 1;
};

/// A mono sound being made: add voices, then shape the sum. In a loop whatever runs past the end comes round to the
/// start, and filters and echoes carry over too, so there is no seam.
///
///     sound.Add(Ring{.frequency = 180, .decay = 0.15f});
///     sound.Add(Hiss{.length = 0.03f, .low = 2000, .gain = 0.3f});
///     sound.LowPass(5000).Normalize(0.8f);
class Waveform {
public:
    static constexpr int SampleRate = 44100;
    /// The pitch of a note number: 69 is the A of 440 Hz, 60 is middle C.
    static float NoteFrequency(float note);

    Waveform(float seconds, bool loops, std::uint64_t seed = 1);
    /// Silence of the same length and kind, for a layer that is shaped apart and then mixed in.
    Waveform NewLayer();

    float Length() const { return static_cast<float>(_samples.size()) / SampleRate; }
    const std::vector<float>& Samples() const { return _samples; }
    /// The sound's own source of chance, so that it always comes out the same.
    Random& Dice() { return _dice; }

    Waveform& Add(const Tone& tone);
    Waveform& Add(const Hiss& hiss);
    Waveform& Add(const Ring& ring);
    Waveform& Add(const std::function<float(float time)>& signal);
    Waveform& Mix(const Waveform& other, float gain = 1, float at = 0);

    Waveform& Modulate(const std::function<float(float time)>& gain);
    Waveform& LowPass(float cutoff, float resonance = 0.707f);
    Waveform& HighPass(float cutoff, float resonance = 0.707f);
    Waveform& BandPass(float center, float resonance = 1);
    /// Lifts the band around `center`, as a pipe or a body does.
    Waveform& Resonate(float center, float resonance, float gain);
    /// Soft clipping: 1 is gentle, 5 is harsh.
    Waveform& Saturate(float drive);
    Waveform& Reverb(float decay, float wet);
    Waveform& Fade(float in, float out);
    /// Scales the loudest sample to `peak`. A loop is centred on zero first.
    Waveform& Normalize(float peak = 0.8f);

private:
    Waveform VoiceOfLength(float length) const;
    Waveform& MixVoice(Waveform& voice, const Envelope& envelope, float gain, float at);
    template <class Filter>
    Waveform& Apply(Filter filter);

    std::vector<float> _samples;
    bool _loops;
    Random _dice;
};

}  // namespace engine
