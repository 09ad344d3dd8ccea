/*
 * Builds sound sources, each on its own object, and adds filters to existing ones. The full
 * NewAudioSource gathers the objects under one named child of the owner, sets the source up and
 * may schedule its removal; the shorter overload passes its arguments on without a mixer group.
 */
#include "vehicle/effects/Zelk_AudioSource.h"

using namespace engine;

namespace Zelk_AudioSource {
namespace {

constexpr float DopplerLevel = 0.5f;

// Finds the child by name, so it is made once for each owner and then shared.
Object& SourcesOf(Object& owner) {
    constexpr const char* Name = "All Audio Sources";
    Object* existing = owner.FindChild(Name);
    return existing ? *existing : owner.AddChild(Name);
}

}  // namespace

AudioSource& NewAudioSource(std::shared_ptr<AudioMixerGroup> mixerGroup, Object& owner, std::string audioName,
                            float minDistance, float maxDistance, float volume, std::shared_ptr<AudioClip> clip,
                            bool loop, bool playNow, bool destroyAfterFinished) {
    Object& object = SourcesOf(owner).AddChild(std::move(audioName));
    object.SetPose(owner.Position(), owner.Rotation());
    AudioSource& made = object.Add<AudioSource>([&](AudioSource& source) {
        source.mixerGroup = std::move(mixerGroup);
        // Copied rather than moved, because the clip's length is still needed below.
        source.clip = clip;
        source.minDistance = minDistance;
        source.maxDistance = maxDistance;
        source.volume = volume;
        source.loop = loop;
        source.dopplerLevel = DopplerLevel;
        source.spatialBlend = minDistance == 0 && maxDistance == 0 ? 0 : 1;
        source.playOnEnable = playNow;
    });
    // The whole object goes after the clip's length, or with a delay of 0 without a clip. A caller
    // must not keep the returned reference beyond that.
    if (destroyAfterFinished)
        object.Destroy(clip ? clip->Length() : 0);
    return made;
}

AudioSource& NewAudioSource(Object& owner, std::string audioName, float minDistance, float maxDistance, float volume,
                            std::shared_ptr<AudioClip> clip, bool loop, bool playNow, bool destroyAfterFinished) {
    return NewAudioSource(nullptr, owner, std::move(audioName), minDistance, maxDistance, volume, std::move(clip), loop,
                          playNow, destroyAfterFinished);
}

void NewHighPassFilter(AudioSource* source, float freq, int level) {
    if (!source)
        return;
    auto& filter = source->Owner().Add<AudioHighPassFilter>();
    filter.cutoff = freq;
    filter.resonance = float(level);
}

void NewLowPassFilter(AudioSource* source, float freq) {
    if (source)
        source->Owner().Add<AudioLowPassFilter>().cutoff = freq;
}

}  // namespace Zelk_AudioSource
