#include "engine/audio/Voice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/efx.h>

namespace engine {
namespace {

// OpenAL's filters are set by their gain at these two frequencies, not by a cutoff.
constexpr float HighReference = 5000;
constexpr float LowReference = 250;

/// The device lags the game by up to this many seconds, so the end of a one-shot is left to play.
constexpr float Latency = 0.1f;
constexpr int FadeFrames = 3;

/// What a two-pole filter lets through of a frequency that lies `ratio` times beyond its cutoff.
float FilterGain(float ratio, float resonance) {
    return Clamp01(1 / std::hypot(1 - ratio * ratio, ratio / Max(resonance, 0.1f)));
}

}  // namespace

Voice::Voice(const HeardSound& sound, unsigned buffer) : _clip(sound.clip), _soundId(sound.id) {
    alGenFilters(1, &_filter);
    alFilteri(_filter, AL_FILTER_TYPE, AL_FILTER_BANDPASS);
    alGenSources(1, &_source);
    alSourcei(_source, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcei(_source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(_source, AL_SEC_OFFSET, sound.time);
    Follow(sound);
    alSourcePlay(_source);
}

Voice::~Voice() {
    alDeleteSources(1, &_source);
    alDeleteFilters(1, &_filter);
}

void Voice::Follow(const HeardSound& sound) {
    _framesFaded = 0;
    _loops = sound.loop;
    alSourcei(_source, AL_LOOPING, sound.loop);
    alSourcef(_source, AL_GAIN, sound.gain);
    alSourcef(_source, AL_PITCH, sound.pitch);
    // OpenAL looks along -z.
    alSource3f(_source, AL_POSITION, sound.direction.x, sound.direction.y, -sound.direction.z);
    SetFilter(sound);
}

void Voice::SetFilter(const HeardSound& sound) {
    alFilterf(_filter, AL_BANDPASS_GAINHF, FilterGain(HighReference / Max(sound.lowPassCutoff, 1), 0.707f));
    alFilterf(_filter, AL_BANDPASS_GAINLF, FilterGain(sound.highPassCutoff / LowReference, sound.highPassResonance));
    alSourcei(_source, AL_DIRECT_FILTER, static_cast<ALint>(_filter));
}

bool Voice::RingOut() {
    ALint state = AL_STOPPED;
    float time = 0;
    alGetSourcei(_source, AL_SOURCE_STATE, &state);
    alGetSourcef(_source, AL_SEC_OFFSET, &time);
    if (state != AL_PLAYING)
        return true;
    if (!_loops && _clip->Length() - time < Latency)
        return false;
    alSourcef(_source, AL_GAIN, 0);
    return ++_framesFaded > FadeFrames;
}

}  // namespace engine
