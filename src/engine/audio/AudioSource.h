#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Object.h"

namespace engine {

enum class Rolloff {
    Logarithmic,  ///< halves with each doubling of the distance, and fades out towards the maximum
    Linear,
};

/// Plays a clip at its object. The fields may be changed at any time. It keeps its state and its place in the clip by
/// the game's frames, in unscaled time, whether or not anything can be heard. Disabling stops it.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;  ///< another one stops the source until the next Play
    std::shared_ptr<AudioMixerGroup> mixerGroup;
    float volume = 1;  ///< 0..1
    float pitch = 1;   ///< 0 holds it still and silent
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    float spatialBlend = 0;  ///< 0 is flat, 1 is fully positional
    float minDistance = 1;   ///< metres within which it is at full volume
    float maxDistance = 500;
    Rolloff rolloff = Rolloff::Logarithmic;
    float dopplerLevel = 1;  ///< 0..1
    bool ignoreListenerPause = false;
    bool ignoreListenerVolume = false;
    FIELDS(AudioSource, clip, mixerGroup, volume, pitch, loop, mute, playOnEnable, spatialBlend, minDistance,
           maxDistance, rolloff, dopplerLevel, ignoreListenerPause, ignoreListenerVolume)

    /// From the start. Nothing happens without a clip, or while it is disabled.
    void Play();
    void Stop();
    /// Also true while the listener's pause holds it.
    bool IsPlaying() const { return _playing && _playing == clip; }
    /// Seconds into the clip.
    float PlaybackTime() const { return _time; }

private:
    friend class AudioMixer;

    void OnEnable() override;
    void OnDisable() override;
    bool IsHeldByPause() const;
    void Advance(float seconds);

    std::shared_ptr<AudioClip> _playing;
    float _time = 0;
    int _take = 0;                   ///< tells one Play from every other
    std::optional<float> _distance;  ///< from the listener, as of the last frame
    float _recedingSpeed = 0;        ///< metres a second
};

/// Muffles the source on its object.
class AudioLowPassFilter : public Component {
public:
    float cutoff = 5000;  ///< hertz
    FIELDS(AudioLowPassFilter, cutoff)
};

/// Thins the source on its object.
class AudioHighPassFilter : public Component {
public:
    float cutoff = 5000;  ///< hertz
    float resonance = 1;  ///< above 1 lets more through near the cutoff
    FIELDS(AudioHighPassFilter, cutoff, resonance)
};

}  // namespace engine
