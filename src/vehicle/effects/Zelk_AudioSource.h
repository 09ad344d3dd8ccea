#pragma once

#include "engine/audio/AudioSource.h"

/// Makes the sound sources of vehicles and of the things around them.
namespace Zelk_AudioSource {

/// A source on a new object under the owner's child "All Audio Sources". It is flat when both distances are 0.
engine::AudioSource& NewAudioSource(std::shared_ptr<engine::AudioMixerGroup> mixerGroup, engine::Object& owner,
                                    std::string audioName, float minDistance, float maxDistance, float volume,
                                    std::shared_ptr<engine::AudioClip> clip, bool loop, bool playNow,
                                    bool destroyAfterFinished);
engine::AudioSource& NewAudioSource(engine::Object& owner, std::string audioName, float minDistance, float maxDistance,
                                    float volume, std::shared_ptr<engine::AudioClip> clip, bool loop, bool playNow,
                                    bool destroyAfterFinished);

// Both do nothing without a source. The cutoffs are in hertz.
void NewHighPassFilter(engine::AudioSource* source, float freq, int level);
void NewLowPassFilter(engine::AudioSource* source, float freq);

}  // namespace Zelk_AudioSource
