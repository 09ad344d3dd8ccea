/*
 * Keeps the list of playing sources and runs once a frame in the loop's sound stage. Each update
 * drops stopped sources, describes the audible ones relative to the listener for the current
 * output, then moves every source along in time. Distance, Doppler and group volumes are worked
 * out here, so the output receives finished gains, pitches and directions.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/scene/Loop.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr float SpeedOfSound = 343;
constexpr float TeleportSpeed = 150;  ///< whatever moves faster has jumped
constexpr float DopplerSmoothingTime = 0.1f;
constexpr float InaudibleGain = 0.001f;

// With minDistance 1 and maxDistance 500, a logarithmic source at 2 m has gain 0.5. At 400 m about
// a fifth of the range remains, so 1/400 is scaled by 0.8 to 0.002.
float DistanceGain(const AudioSource& source, float distance) {
    if (distance <= source.minDistance)
        return 1;
    const float remaining = InverseLerp(source.maxDistance, source.minDistance, distance);
    if (source.rolloff == Rolloff::Linear)
        return remaining;
    // The last quarter of the range fades to nothing.
    return source.minDistance / distance * Clamp01(4 * remaining);
}

// Group volumes multiply up the parent chain: a source at 0.5 in a group at 0.5 whose parent is at
// 0.5 gives 0.125, before the master volume. Only the source and master volumes are clamped.
float Loudness(const AudioSource& source) {
    float gain = source.mute ? 0 : Clamp01(source.volume);
    for (const AudioMixerGroup* group = source.mixerGroup.get(); group; group = group->parent.get())
        gain *= group->volume;
    return source.ignoreListenerVolume ? gain : gain * Clamp01(AudioListener::volume);
}

}  // namespace

AudioMixer& AudioMixer::Get() {
    // The hook is added once, on first use. The mixer is never deleted, so the hook can still
    // reach it during shutdown.
    static AudioMixer& mixer = []() -> AudioMixer& {
        Loop::Hook(Loop::Stage::Sound, [] { Get().Update(); });
        return *new AudioMixer;
    }();
    return mixer;
}

int AudioMixer::Enlist(AudioSource& source) {
    if (std::ranges::count(_sources, &source, &Ref<AudioSource>::Get) == 0)
        _sources.emplace_back(source);
    // A source that plays again keeps its single entry but gets a new number, so the output takes
    // it for a new sound and starts it afresh.
    return ++_lastTake;
}

void AudioMixer::Update() {
    std::erase_if(_sources, [](const Ref<AudioSource>& source) { return !source || !source->_playing; });
    if (AudioOutput* output = AudioOutput::Current()) {
        FollowListener();
        output->Play(Listen());
    }
    // Time moves on after listening, so a new source is first heard at 0, and it moves on without
    // an output too.
    for (AudioSource* source : _sources)
        source->Advance(Time::UnscaledDelta());
}

void AudioMixer::FollowListener() {
    for (const AudioListener* listener : Scene::FindAll<AudioListener>()) {
        if (listener->Enabled()) {
            _earPosition = listener->Owner().Position();
            _earRotation = listener->Owner().Rotation();
            return;
        }
    }
}

std::vector<HeardSound> AudioMixer::Listen() const {
    std::vector<HeardSound> sounds;
    for (AudioSource* source : _sources) {
        if (!source->IsPlaying() || source->IsHeldByPause())
            continue;
        HeardSound sound = Hear(*source);
        // A source left out here still advances, so it comes back at the right place in its clip.
        if (sound.gain > InaudibleGain && sound.pitch > 0)
            sounds.push_back(std::move(sound));
    }
    return sounds;
}

HeardSound AudioMixer::Hear(AudioSource& source) const {
    const Object& object = source.Owner();
    const Vec3 offset = Inverse(_earRotation) * (object.Position() - _earPosition);
    const float distance = Length(offset);
    // A sound that surrounds the listener must not flick from ear to ear.
    const float focus = source.spatialBlend * Clamp01(distance / Max(source.minDistance, 1));

    // At spatialBlend 0 both inner blends give 1 and the direction is straight ahead, so position
    // has no effect.
    HeardSound sound{.id = source._take,
                     .clip = source.clip,
                     .time = source._time,
                     .loop = source.loop,
                     .gain = Loudness(source) * Lerp(1, DistanceGain(source, distance), source.spatialBlend),
                     .pitch = source.pitch * Lerp(1, DopplerShift(source, distance), source.spatialBlend),
                     .direction = Normalized(Lerp(Axis::Forward, Normalized(offset), focus))};
    if (const auto* filter = object.Get<AudioLowPassFilter>(); filter && filter->Enabled())
        sound.lowPassCutoff = filter->cutoff;
    if (const auto* filter = object.Get<AudioHighPassFilter>(); filter && filter->Enabled()) {
        sound.highPassCutoff = filter->cutoff;
        sound.highPassResonance = filter->resonance;
    }
    return sound;
}

// The first call after Play has no earlier distance and so measures no speed. A jump keeps the
// previous smoothed speed. Receding at 34.3 m/s with dopplerLevel 1 gives 343 / 377.3, a pitch of
// about 0.91.
float AudioMixer::DopplerShift(AudioSource& source, float distance) {
    const std::optional<float> before = std::exchange(source._distance, distance);
    if (before && Time::Delta() > 0) {
        const float speed = (distance - *before) / Time::Delta();
        if (Abs(speed) < TeleportSpeed)
            source._recedingSpeed = Lerp(source._recedingSpeed, speed, Time::Delta() / DopplerSmoothingTime);
    }
    return SpeedOfSound / (SpeedOfSound + source._recedingSpeed * Clamp01(source.dopplerLevel));
}

}  // namespace engine
