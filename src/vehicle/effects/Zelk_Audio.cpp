/*
 * Turns the state of a vehicle into sound. Each frame, OnFrame runs groups of sounds that read the
 * car controller and its parts and set the volume, pitch or playback of lasting sources. Gear
 * shifts, crashes and tyre events start short sources instead, which remove themselves when their
 * clip ends. Prepare makes a lasting source on first need and returns false on that call, so a
 * caller that tests the result first adjusts it a frame later. NewSource reads the clip's name, so
 * whoever calls it must have checked that the clip exists.
 */
#include "vehicle/effects/Zelk_Audio.h"

#include "engine/physics/Listeners.h"
#include "vehicle/aids/Zelk_Nos.h"
#include "vehicle/core/Zelk_CarController.h"
#include "vehicle/core/Zelk_OtherAddons.h"
#include "vehicle/core/Zelk_Settings.h"
#include "vehicle/drivetrain/Zelk_Axle.h"
#include "vehicle/drivetrain/Zelk_Engine.h"
#include "vehicle/drivetrain/Zelk_WheelCollider.h"
#include "vehicle/effects/Zelk_AudioSource.h"
#include "vehicle/effects/Zelk_Exhaust.h"

#include <algorithm>

using namespace engine;

namespace {

using Clip = Zelk_Audio::Clip;

constexpr float FadeAboveBand = 500;       ///< rpm
// The Loudest values are the readings at which a sound's share reaches 1. Higher readings are cut
// to 1, so they make nothing louder.
constexpr float LoudestReversing = 40;     ///< km/h
constexpr float LoudestBrakingWheel = 50;  ///< rpm
constexpr float LoudestWind = 200;         ///< km/h
constexpr float LoudestImpulse = 20000;    ///< N s
constexpr std::size_t MostCrashes = 5;

// Cuts faint values to a true 0. A volume of 0.03 becomes 0, while 0.04 itself is kept.
void SetVolume(AudioSource& source, float volume) {
    source.volume = volume < Zelk_Audio::AUDIO_DEADZONE ? 0 : volume;
}

void SetPitch(AudioSource& source, float pitch) {
    source.pitch = pitch < Zelk_Audio::PITCH_DEADZONE ? 0 : pitch;
}

// Safe to repeat each frame, since a source that is still playing is not restarted from its
// beginning.
void KeepPlaying(AudioSource& source) {
    if (!source.IsPlaying())
        source.Play();
}

Clip Pick(const Clip& clip) {
    return clip;
}

// The result is null for an empty list and also where the chosen entry is null. Prepare, Gearbox
// and OnCollision then skip the sound.
Clip Pick(const std::vector<Clip>& clips) {
    return clips.empty() ? nullptr : clips[Random::Global().Int(0, int(clips.size()))];
}

// The pairs hold the lower bound in x and the upper in y. The layer keeps the position that its
// constructor sets, but carries 120 instead of 200.
Zelk_Audio::EngineSound Layer(Clip on, Clip off, Vec2 pitch, Vec2 rpm, float maxVolume) {
    Zelk_Audio::EngineSound layer;
    layer.audioClipOn = std::move(on);
    layer.audioClipOff = std::move(off);
    layer.minPitch = pitch.x;
    layer.maxPitch = pitch.y;
    layer.minRPM = rpm.x;
    layer.maxRPM = rpm.y;
    layer.maxVolume = maxVolume;
    layer.maxDistance = 120;
    return layer;
}

}  // namespace

float Zelk_Audio::EngineSound::VolumeAt(float rpm) const {
    if (rpm > maxRPM)
        return Clamp01(1 - (rpm - maxRPM) / FadeAboveBand) * maxVolume;
    // Maps the band to -1 at minRPM, 0 in the middle and 1 at maxRPM; the parabola below peaks at
    // 0. For a band of 0 to 4000 with maxVolume 0.6, 2000 rpm gives 0.6, and 1000 rpm gives
    // offCentre -0.5 and so 0.75 * 0.6 = 0.45.
    const float offCentre = 2 * InverseLerp(minRPM, maxRPM, rpm) - 1;
    return (1 - offCentre * offCentre) * maxVolume;
}

float Zelk_Audio::EngineSound::PitchAt(float rpm) const {
    // Pitch rises in a straight line over the band: with 0.85 to 1.45 over 0 to 4000 rpm, 2000 rpm
    // gives 1.15.
    return Lerp(minPitch, maxPitch, InverseLerp(minRPM, maxRPM, rpm));
}

void Zelk_Audio::SetUpDefaults(const Zelk_Settings& settings) {
    audioMixer = settings.audioMixer;
    // The bands overlap so that one layer swells while another sinks. At 3000 rpm the low layer
    // stands at 0.75 * 0.6 = 0.45 and the medium one at 0.64 * 0.65 = 0.416. The assignment
    // replaces the old layers with their source references, so sources already made for them would
    // no longer be updated.
    engineSounds = {Layer(settings.engineLowClipOn, settings.engineLowClipOff, {0.85f, 1.45f}, {0, 4000}, 0.6f),
                    Layer(settings.engineMedClipOn, settings.engineMedClipOff, {0.85f, 1.75f}, {2000, 7000}, 0.65f),
                    Layer(settings.engineHighClipOn, settings.engineHighClipOff, {0.9f, 1.3f}, {5000, 8000}, 0.7f),
                    Layer(settings.engineIdleClipOn, settings.engineIdleClipOff, {0.55f, 1.55f}, {0, 1200}, 0.6f)};
    engineStart.audioClips = settings.engineStartClip;
    gearboxSound.audioClips = settings.gearClips;
    crashSound.audioClips = settings.crashClips;
    reverseSound.audioClips = settings.reversingClip;
    windSound.audioClips = settings.windClip;
    brakeSound.audioClips = settings.brakeClip;
    nosSound.audioClips = settings.NOSClip;
    exhaustFlameSound.audioClips = settings.exhaustFlameClips;
    turboSound.audioClips = settings.turboClip;
    blowSound.audioClips = settings.blowoutClip;
    wheelDeflateSound.audioClips = settings.wheelDeflateClip;
    wheelInflateSound.audioClips = settings.wheelInflateClip;
    wheelFlatSound.audioClips = settings.wheelFlatClip;
}

bool Zelk_Audio::TakeSlot(Zelk_CarController& car) {
    car.SetAudio(this);
    return true;
}

void Zelk_Audio::OnDisable() {
    Zelk_Component::OnDisable();
    // Takes in every source below the owner, including those on inactive objects, so that their
    // state is recorded as well and OnEnable does not switch them on by accident.
    allAudioSources = ToRefs(Owner().GetAllInChildren<AudioSource>(Inactive::Include));
    audioStatesBeforeDisabling.clear();
    for (AudioSource* source : allAudioSources) {
        // The state goes in before the object is switched off, and in the same order as
        // allAudioSources, because OnEnable pairs the two lists by index.
        audioStatesBeforeDisabling.push_back(source->Owner().ActiveSelf());
        source->Owner().SetActive(false);
    }
}

void Zelk_Audio::OnEnable() {
    Zelk_Component::OnEnable();
    for (std::size_t i = 0; i < allAudioSources.size(); ++i) {
        // A source may have been destroyed since the disabling, so its reference is tested first.
        // On the first enabling both lists are empty and nothing happens.
        if (allAudioSources[i])
            allAudioSources[i]->Owner().SetActive(audioStatesBeforeDisabling[i]);
    }
}

AudioSource& Zelk_Audio::NewSource(const Sound& sound, const Clip& clip, Playback playback) {
    using enum Playback;
    const bool loops = playback == Loop || playback == IdleLoop;
    // Loops start at volume 0 and stay silent until their group sets a volume; the others start at
    // maxVolume. Loop and OneShot play at once, the Idle kinds wait for Play, and only OneShot
    // destroys itself after its clip.
    AudioSource& source = Zelk_AudioSource::NewAudioSource(
        audioMixer, Owner(), clip->name, sound.minDistance, sound.maxDistance, loops ? 0 : sound.maxVolume, clip, loops,
        playback == Loop || playback == OneShot, playback == OneShot);
    source.Owner().SetLocalPosition(sound.localPosition);
    return source;
}

template <class Clips>
bool Zelk_Audio::Prepare(SoundOf<Clips>& sound, Playback playback) {
    if (sound.audioSource)
        return true;
    // Without a clip no source is made, and the next call simply tries again.
    if (const Clip clip = Pick(sound.audioClips))
        sound.audioSource = NewSource(sound, clip, playback);
    return false;
}

// Moves a source towards its targets and does nothing without a source or a clip. Targets inside
// the dead zones are taken as 0 before the blend, and the setters cut the blended result again.
void Zelk_Audio::LerpSource(AudioSource* source, float targetVol, float targetPitch) {
    if (!source || !source->clip)
        return;
    SetVolume(*source, Lerp(source->volume, targetVol < AUDIO_DEADZONE ? 0 : targetVol, Time::Delta() * 80));
    SetPitch(*source, Lerp(source->pitch, targetPitch < PITCH_DEADZONE ? 0 : targetPitch, Time::Delta() * 60));
}

void Zelk_Audio::OnFrame() {
    Engine();
    Gearbox();
    Wheel();
    Exhaust();
    Others();
}

void Zelk_Audio::Engine() {
    const Zelk_Engine* motor = Car().Engine();
    if (!motor)
        return;
    Prepare(engineStart, Playback::IdleOneShot);
    // Prepare's result is not needed here, because this source is made at full volume and may play
    // in the very frame it is made. KeepPlaying repeats the clip for as long as the engine is
    // starting.
    if (engineStart.audioSource && motor->engineStarting)
        KeepPlaying(*engineStart.audioSource);
    for (EngineSound& layer : engineSounds)
        PlayLayer(layer);
    if (motor->turboCharged)
        Turbo(*motor);
}

void Zelk_Audio::PlayLayer(EngineSound& layer) {
    const float rpm = Car().engineRPM;
    const auto play = [&](Ref<AudioSource>& source, const Clip& clip, float share) {
        if (!source && clip)
            source = NewSource(layer, clip, Playback::IdleLoop);
        if (source)
            KeepPlaying(*source);
        // Runs even when the layer has no source, since LerpSource ignores null.
        LerpSource(source, share * layer.VolumeAt(rpm), layer.PitchAt(rpm));
    };
    // The two recordings share the layer's volume by throttle. At a throttle of 0.3 the first gets
    // 0.3 of it and the second 0.7, so they cross over as the pedal moves.
    play(layer.audioSourceOn, layer.audioClipOn, Car().throttleInput_V);
    play(layer.audioSourceOff, layer.audioClipOff, 1 - Car().throttleInput_V);
}

void Zelk_Audio::Turbo(const Zelk_Engine& motor) {
    if (Prepare(turboSound, Playback::Loop)) {
        // Charge pressure as a share of its maximum: half the maximum pressure gives half of
        // maxVolume.
        const float boost = InverseLerp(0, motor.maxTurboChargePsi, motor.turboChargePsi);
        SetVolume(*turboSound.audioSource, turboSound.maxVolume * boost);
    }
    // The valve's source is made with its first clip; each blow-off then picks one.
    if (!blowSound.audioSource) {
        if (!blowSound.audioClips.empty() && blowSound.audioClips.front())
            blowSound.audioSource = NewSource(blowSound, blowSound.audioClips.front(), Playback::IdleOneShot);
    } else if (motor.turboBlowOut && !blowSound.audioSource->IsPlaying()) {
        blowSound.audioSource->clip = Pick(blowSound.audioClips);
        blowSound.audioSource->Play();
    }
}

void Zelk_Audio::Gearbox() {
    if (!Car().Gearbox())
        return;
    // The exchange stores the current gear and returns the previous one, so a shift is noticed
    // once, in the first frame after it.
    if (std::exchange(lastGear, Car().currentGear) != Car().currentGear) {
        // Each shift gets its own self-destroying source, so quick shifts can overlap.
        if (const Clip clip = Pick(gearboxSound.audioClips))
            gearboxSound.audioSource = NewSource(gearboxSound, clip, Playback::OneShot);
    }
    if (Prepare(reverseSound, Playback::Loop)) {
        // Speed is negative in reverse. At -20 km/h the share is 0.5, which with the default
        // fields gives volume 0.5 and pitch 0.9; driving forwards clamps to 0.
        const float share = Clamp01(-Car().speed / LoudestReversing);
        SetVolume(*reverseSound.audioSource, share * reverseSound.maxVolume);
        SetPitch(*reverseSound.audioSource, Lerp(reverseSound.minPitch, reverseSound.maxPitch, share));
    }
}

void Zelk_Audio::Wheel() {
    if (Car().AllWheelColliders().empty())
        return;
    Brakes();
    FlatTyre();
}

void Zelk_Audio::Brakes() {
    const Zelk_Axle* axle = Car().FrontAxle();
    if (!Prepare(brakeSound, Playback::Loop) || !axle || !axle->HasBothWheels())
        return;
    float torque = 0;
    float rpm = 0;
    for (Zelk_WheelCollider* wheel : axle->Wheels()) {
        if (wheel->IsAttached()) {
            torque += wheel->WheelCollider()->brakeTorque;
            // Halved for each wheel, so the sum is the average of the two. Abs keeps backward
            // rolling from counting as negative.
            rpm += Abs(wheel->WheelCollider()->Rpm()) / 2;
        }
    }
    // Both factors must be above 0, so a braked but standing wheel is silent. Half the full torque
    // at 25 rpm gives 0.5 * 0.5 * 0.25 = 0.0625 with the default maxVolume.
    SetVolume(*brakeSound.audioSource, brakeSound.maxVolume * InverseLerp(0, 2 * axle->maxBrakeTorque, torque) *
                                           Clamp01(rpm / LoudestBrakingWheel));
}

void Zelk_Audio::FlatTyre() {
    const auto isFlat = [](const Zelk_WheelCollider* wheel) { return wheel && wheel->deflated; };
    if (std::ranges::none_of(Car().AllWheelColliders(), isFlat)) {
        if (wheelFlatSound.audioSource)
            wheelFlatSound.audioSource->Stop();
    } else if (Prepare(wheelFlatSound, Playback::IdleLoop)) {
        // Full volume comes at a reading of 1000, and 500 gives half. In the air the share is 0,
        // yet the loop keeps running silently.
        const float rolling = Car().IsGrounded() ? Clamp01(Abs(Car().tractionWheelRPM2EngineRPM) * 0.001f) : 0;
        SetVolume(*wheelFlatSound.audioSource, wheelFlatSound.maxVolume * rolling);
        KeepPlaying(*wheelFlatSound.audioSource);
    }
}

void Zelk_Audio::Exhaust() {
    Zelk_OtherAddons* addons = Car().OtherAddonsManager();
    if (!addons)
        return;
    if (addons->Nos() && Prepare(nosSound, Playback::Loop))
        SetVolume(*nosSound.audioSource, addons->Nos()->nosInUse ? nosSound.maxVolume : 0);

    const Zelk_Exhausts* pipes = addons->Exhausts();
    // The first listed pipe alone decides when the flame sound plays, whatever the other pipes do.
    const Zelk_Exhaust* pipe = pipes && !pipes->Exhaust().empty() ? pipes->Exhaust().front().Get() : nullptr;
    if (!pipe || !Prepare(exhaustFlameSound, Playback::IdleLoop))
        return;
    AudioSource& pops = *exhaustFlameSound.audioSource;
    if (!pipe->popping) {
        // A new clip is picked only when a burst begins. The source loops, so that clip goes on
        // until popping ends and Stop is called.
        pops.Stop();
    } else if (!pops.IsPlaying()) {
        pops.clip = Pick(exhaustFlameSound.audioClips);
        SetVolume(pops, exhaustFlameSound.maxVolume);
        pops.Play();
    }
}

void Zelk_Audio::Others() {
    if (Prepare(windSound, Playback::Loop))
        SetVolume(*windSound.audioSource, windSound.maxVolume * Min(Car().absoluteSpeed() / LoudestWind, 1) * 0.2f);
}

void Zelk_Audio::OnCollision(const Collision& collision) {
    // Crash sources destroy themselves after their clip, which leaves empty references. Clearing
    // them from the front also ensures that the front used further down is a live source.
    while (!crashAudioSources.empty() && !crashAudioSources.front())
        crashAudioSources.pop_front();
    // An impulse of 5000 N s gives 5000 / 20000 = 0.25 of maxVolume. With a maxVolume of 1,
    // impulses up to 800 N s make no sound.
    const float volume = Min(Length(collision.impulse) / LoudestImpulse, 1) * crashSound.maxVolume;
    const Clip clip = volume > AUDIO_DEADZONE ? Pick(crashSound.audioClips) : nullptr;
    if (!clip || collision.contacts.empty())
        return;
    // Makes room before adding, so the list never holds more than MostCrashes; the oldest crash is
    // cut short.
    if (crashAudioSources.size() >= MostCrashes) {
        crashAudioSources.front()->Owner().Destroy();
        crashAudioSources.pop_front();
    }
    AudioSource& source = NewSource(crashSound, clip, Playback::OneShot);
    // Replaces the full volume and the local position that NewSource gave, so the crash is heard
    // at its first contact point.
    source.volume = volume;
    source.Owner().SetPosition(collision.contacts.front().point);
    crashAudioSources.push_back(crashSound.audioSource = source);
}

void Zelk_Audio::DeflateWheel() {
    if (wheelDeflateSound.audioClips)
        NewSource(wheelDeflateSound, wheelDeflateSound.audioClips, Playback::OneShot);
}

void Zelk_Audio::InflateWheel() {
    if (wheelInflateSound.audioClips)
        NewSource(wheelInflateSound, wheelInflateSound.audioClips, Playback::OneShot);
}

void Zelk_Audio::DisableEngineSounds() {
    for (const EngineSound& layer : engineSounds) {
        for (AudioSource* source : {layer.audioSourceOn.Get(), layer.audioSourceOff.Get()}) {
            if (source)
                source->Owner().Destroy();
        }
    }
    // Emptying the list also keeps Engine from making the sources again in the next frame.
    engineSounds.clear();
}
