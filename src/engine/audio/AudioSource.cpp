/*
 * Holds one source's playback state. Play resets it and enlists with the mixer, which then calls
 * Advance each frame until the source stops.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled())
        return;
    _playing = clip;
    _time = 0;
    _distance.reset();
    _recedingSpeed = 0;
    _take = AudioMixer::Get().Enlist(*this);
}

void AudioSource::Stop() {
    _playing.reset();
    _time = 0;
}

void AudioSource::OnEnable() {
    if (playOnEnable)
        Play();
}

void AudioSource::OnDisable() {
    Stop();
}

bool AudioSource::IsHeldByPause() const {
    return AudioListener::paused && !ignoreListenerPause;
}

void AudioSource::Advance(float seconds) {
    // Reached when the clip field was changed during play.
    if (!IsPlaying())
        return Stop();
    if (IsHeldByPause() || !(pitch > 0))
        return;

    _time += seconds * pitch;
    // A 2 second loop at 1.9 that advances by 0.2 continues at 0.1.
    if (loop)
        _time = Repeat(_time, clip->Length());
    else if (_time >= clip->Length())
        Stop();
}

}  // namespace engine
