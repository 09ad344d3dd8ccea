#pragma once

#include "driving_modes/core/APelto_Component.h"
#include "engine/math/Random.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

/// The one music player, which outlives scenes. It plays a track of the garage's, of casual driving or of a police
/// chase, by where the player is, and follows the profile's music and sound volumes.
class Pelto_SoundtrackManager : public APelto_Manager {
public:
    using Clips = std::vector<std::shared_ptr<engine::AudioClip>>;

    Clips garageSountracks;
    Clips casualSountracks;
    Clips pursuitSoundtracks;
    bool ignorePause = false;  ///< the music plays on while the game's sound is paused
    float maximumVolume = 0.65f;
    FIELDS(Pelto_SoundtrackManager, garageSountracks, casualSountracks, pursuitSoundtracks, ignorePause, maximumVolume)

    static inline engine::Ref<Pelto_SoundtrackManager> Instance;

    /// On this object; made when there is none.
    engine::AudioSource& SoundtrackSource();
    void Stop();
    void PlayClip(std::shared_ptr<engine::AudioClip> newClip);
    void SetMusicVolume(float newVolume);
    void SetGeneralVolume(float newVolume);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    void OnAudioChanged();
    /// None while there is no context to choose by.
    const Clips* CurrentList();

    engine::Ref<engine::AudioSource> soundtrackSource;
    /// Its own, and drawn only for a change of list: the music must not shift what the game's shared source gives
    /// everything else.
    engine::Random dice{0x50D7};
};
