#pragma once

#include "engine/audio/AudioSource.h"
#include "vehicle/core/Zelk_Component.h"
#include "vehicle/core/Zelk_Order.h"

#include <deque>

namespace engine {
struct Collision;
}

/// Everything that a vehicle sounds like, but for its tyres' skids. It makes its sources when it first needs them, and
/// skips each sound that has no clip.
class Zelk_Audio : public Zelk_Component {
public:
    static constexpr int ExecutionOrder = Zelk_Order::Sound;
    // A volume or a pitch below these counts as 0.
    static constexpr float AUDIO_DEADZONE = 0.04f;
    static constexpr float PITCH_DEADZONE = 0.04f;

    using Clip = std::shared_ptr<engine::AudioClip>;

    /// Where a sound comes from, and how far it carries.
    struct Sound {
        engine::Vec3 localPosition;
        float minDistance = 10;
        float maxDistance = 100;
        float maxVolume = 1;
        FIELDS(Sound, localPosition, minDistance, maxDistance, maxVolume)
    };

    template <class Clips>
    struct SoundOf : Sound {
        Clips audioClips;
        FIELDS(SoundOf, audioClips)

        engine::Ref<engine::AudioSource> audioSource;
    };
    using SingleSound = SoundOf<Clip>;
    using SoundSet = SoundOf<std::vector<Clip>>;  ///< one is picked at random

    /// One layer of the engine. It is loudest in the middle of its band of revs.
    struct EngineSound : Sound {
        Clip audioClipOn;   ///< under throttle
        Clip audioClipOff;  ///< coasting
        float minPitch = 0.1f;
        float maxPitch = 1;
        float minRPM = 600;
        float maxRPM = 8000;
        FIELDS(EngineSound, audioClipOn, audioClipOff, minPitch, maxPitch, minRPM, maxRPM)

        engine::Ref<engine::AudioSource> audioSourceOn;
        engine::Ref<engine::AudioSource> audioSourceOff;

        EngineSound() : Sound{.localPosition = {0, 0, 1.5f}, .maxDistance = 200} {}
        float VolumeAt(float rpm) const;
        float PitchAt(float rpm) const;
    };

    struct ReverseSound : SingleSound {
        float minPitch = 0.8f;
        float maxPitch = 1;
        FIELDS(ReverseSound, minPitch, maxPitch)
    };

    using EngineStart = SingleSound;
    using GearboxSound = SoundSet;
    using CrashSound = SoundSet;
    using WindSound = SingleSound;
    using BrakeSound = SingleSound;
    using NosSound = SingleSound;
    using TurboSound = SingleSound;
    using ExhaustFlameSound = SoundSet;
    using BlowSound = SoundSet;
    using DeflateSound = SingleSound;
    using InflateSound = SingleSound;
    using FlatSound = SingleSound;

    std::shared_ptr<engine::AudioMixerGroup> audioMixer;
    std::vector<EngineSound> engineSounds = std::vector<EngineSound>(4);
    EngineStart engineStart{{.localPosition = {0, 0, 1.5f}}};
    GearboxSound gearboxSound{{.minDistance = 1, .maxDistance = 10}};
    CrashSound crashSound;
    ReverseSound reverseSound;
    WindSound windSound{{.maxVolume = 0.1f}};
    BrakeSound brakeSound{{.maxVolume = 0.25f}};
    NosSound nosSound;
    TurboSound turboSound{{.localPosition = {0, 0, 1.5f}}};
    ExhaustFlameSound exhaustFlameSound{{.localPosition = {0, -0.5f, -2}}};
    BlowSound blowSound{{.localPosition = {0, 0, -1.5f}, .minDistance = 1, .maxDistance = 20, .maxVolume = 0.2f}};
    DeflateSound wheelDeflateSound{{.localPosition = {0, 0, 1}, .maxDistance = 20}};
    InflateSound wheelInflateSound;
    FlatSound wheelFlatSound;
    FIELDS(Zelk_Audio, audioMixer, engineSounds, engineStart, gearboxSound, crashSound, reverseSound, windSound,
           brakeSound, nosSound, turboSound, exhaustFlameSound, blowSound, wheelDeflateSound, wheelInflateSound,
           wheelFlatSound)

    std::deque<engine::Ref<engine::AudioSource>> crashAudioSources;  ///< oldest first

    /// For whoever builds a vehicle: the settings' clips, and the family's four engine layers.
    void SetUpDefaults(const Zelk_Settings& settings);

    void OnCollision(const engine::Collision& collision);
    void DeflateWheel();
    void InflateWheel();
    void DisableEngineSounds();
    static void LerpSource(engine::AudioSource* source, float targetVol, float targetPitch);

private:
    enum class Playback { Loop, IdleLoop, IdleOneShot, OneShot };

    bool TakeSlot(Zelk_CarController& car) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    engine::AudioSource& NewSource(const Sound& sound, const Clip& clip, Playback playback);
    /// Makes the source where it is missing. True only when it was there already.
    template <class Clips>
    bool Prepare(SoundOf<Clips>& sound, Playback playback);

    void Engine();
    void PlayLayer(EngineSound& layer);
    void Turbo(const Zelk_Engine& motor);
    void Gearbox();
    void Wheel();
    void Brakes();
    void FlatTyre();
    void Exhaust();
    void Others();

    int lastGear = 0;
    std::vector<engine::Ref<engine::AudioSource>> allAudioSources;  ///< as of the last disabling
    std::vector<bool> audioStatesBeforeDisabling;
};
