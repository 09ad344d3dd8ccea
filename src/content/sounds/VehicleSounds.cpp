/*
 * Builds a vehicle's clips out of noise, tones and rings. Each recipe fills a Waveform and ends
 * with Normalize, so the gains inside it set only the balance of its parts, and the last figure
 * sets its loudness among the others. FillVehicleSounds gives the settings a mixer group, the
 * engine's clips and the rest, all made anew at each call. TyreSound also makes a new clip each
 * time, while the horn and the siren are made once and shared.
 */
#include "content/sounds/VehicleSounds.h"

#include "content/sounds/EngineSounds.h"
#include "engine/audio/Waveform.h"
#include "vehicle/core/Zelk_Settings.h"

using namespace engine;

namespace Tavrin::Content {
namespace {

/// Leaves room for several cars, a crash and the music together.
constexpr float VehiclesVolume = 0.6f;

/// A slow swell around 1 that goes round a whole number of times in the sound.
std::function<float(float)> Gusts(const Waveform& sound, float depth) {
    // The weights 0.6 and 0.4 add up to 1, so the factor stays within 1 - depth and 1 + depth: a
    // depth of 0.25 gives 0.75 to 1.25 at the widest.
    return [depth, length = sound.Length()](float time) {
        const float turn = 2 * Pi * time / length;
        return 1 + depth * (0.6f * std::sin(turn) + 0.4f * std::sin(3 * turn + 1));
    };
}

/// Many short ticks within a band of frequencies, each starting at some time in `when`.
void Scatter(Waveform& sound, int count, Vec2 when, Vec2 band, float decay, float gain) {
    for (int i = 0; i < count; ++i) {
        // The range bounds only the starts, so a tick begun near its end rings on past it. Each
        // tick draws three numbers from the sound's dice, so a change of count also shifts all
        // later draws.
        sound.Add(Ring{.at = sound.Dice().Range(when.x, when.y),
                       .frequency = sound.Dice().Range(band.x, band.y),
                       .decay = decay,
                       .gain = gain * sound.Dice().Range(0.2f, 1)});
    }
}

void Squeal(Waveform& sound, float frequency) {
    // Noise filtered twice round one frequency leaves a wavering near-tone, rougher than a pure
    // one. Filtering takes away most of the level, so each voice is normalized before the mix: the
    // octave above then sits at 0.3 of the main voice, whatever the filters left.
    Waveform voice = sound.NewLayer().Add(Hiss{}).BandPass(frequency, 30).BandPass(frequency, 14).Normalize(1);
    voice.Mix(sound.NewLayer().Add(Hiss{}).BandPass(2 * frequency, 25).BandPass(2 * frequency, 14).Normalize(0.3f));
    sound.Mix(voice.Saturate(1.5f)).Add(Hiss{.low = 150, .high = 1600, .gain = 0.55f}).Normalize(0.6f);
}

void Crunch(Waveform& sound) {
    // Over TyreSound's 2.5 s this is 360 ticks a second, dense enough to merge into a crunch;
    // Plough has 120, lower and longer.
    Scatter(sound, 900, {0, sound.Length()}, {350, 2400}, 0.012f, 0.45f);
    sound.Add(Hiss{.low = 90, .high = 900, .gain = 0.9f}).Modulate(Gusts(sound, 0.15f)).Normalize(0.8f);
}

void Plough(Waveform& sound) {
    Scatter(sound, 300, {0, sound.Length()}, {180, 900}, 0.025f, 0.35f);
    sound.Add(Hiss{.low = 60, .high = 520}).Add(Hiss{.low = 1200, .high = 3200, .gain = 0.12f});
    sound.Modulate(Gusts(sound, 0.25f)).Normalize(0.8f);
}

void Glide(Waveform& sound) {
    sound.Add(Hiss{.low = 1100, .high = 3800}).Add(Hiss{.low = 80, .high = 300, .gain = 0.5f});
    sound.Resonate(2100, 6, 0.8f).Modulate(Gusts(sound, 0.2f)).Normalize(0.55f);
}

/// The air, and the rumble of the road under it.
void Wind(Waveform& sound) {
    // Modulate acts on what is there so far, so only the air gusts. The rumble is added after it
    // and stays steady.
    sound.Add(Hiss{.low = 200, .high = 1100, .gain = 0.55f}).LowPass(2200).Modulate(Gusts(sound, 0.25f));
    sound.Add(Hiss{.low = 45, .high = 190}).Normalize(0.6f);
}

void Brakes(Waveform& sound) {
    sound.Add(Hiss{.low = 500, .high = 2000}).Add(Tone{.frequency = 1850, .gain = 0.1f, .vibrato = 0.15f});
    sound.Normalize(0.4f);
}

void ReverseWhine(Waveform& sound) {
    sound.Add(Tone{.frequency = 620, .wave = Wave::Triangle, .vibrato = 0.2f, .vibratoRate = 9});
    // An octave above the first tone, with the same vibrato, so that the two waver together. Nine
    // wobbles a second fit a whole number of times into the 1 s loop.
    sound.Add(Tone{.frequency = 1240, .gain = 0.3f, .vibrato = 0.2f, .vibratoRate = 9});
    sound.Add(Hiss{.low = 400, .high = 1500, .gain = 0.4f}).Normalize(0.3f);
}

void Nitrous(Waveform& sound) {
    sound.Add(Hiss{.low = 1400, .high = 5000}).Add(Hiss{.low = 70, .high = 350, .gain = 0.8f}).Normalize(0.4f);
}

void TurboWhistle(Waveform& sound) {
    // Brought to a level of 1 before the hiss joins, so that the hiss's gain of 0.4 is measured
    // against a known whistle.
    sound.Add(Hiss{}).BandPass(2900, 40).BandPass(2900, 20).Normalize(1);
    sound.Add(Hiss{.low = 1500, .high = 4000, .gain = 0.4f}).Normalize(0.1f);
}

void BlowOff(Waveform& sound) {
    const float flutter = sound.Dice().Range(16, 24);
    sound.Add(Hiss{.low = 1500, .high = 5200, .envelope = {.attack = 0.01f, .decay = 0.6f}});
    // The factor swings between 0.4 and 1, so the hiss flutters without ever being cut off.
    sound.Modulate([=](float time) { return 0.7f + 0.3f * std::cos(2 * Pi * flutter * time); }).Normalize(0.7f);
}

void Pops(Waveform& sound) {
    // The first pop is at 0 and the gaps are random, so a clip of 1.2 s holds from 7 to 20 pops.
    // None starts in the last 0.05 s.
    for (float at = 0; at < sound.Length() - 0.05f; at += sound.Dice().Range(0.06f, 0.17f)) {
        const float gain = sound.Dice().Range(0.4f, 1);
        sound.Add(Ring{.at = at, .frequency = 95, .decay = 0.1f, .gain = gain});
        sound.Add(Hiss{.at = at, .length = 0.06f, .high = 1700, .gain = gain, .envelope = {0.001f, 0.07f}});
    }
    sound.Normalize(0.45f);
}

void GearClunk(Waveform& sound) {
    // One draw scales all the rings together, as if the gearbox were larger or smaller: the 120 Hz
    // ring moves between about 104 and 133 Hz.
    const float size = sound.Dice().Range(0.9f, 1.15f);
    sound.Add(Ring{.frequency = 900 / size, .decay = 0.03f, .gain = 0.25f});
    sound.Add(Ring{.at = 0.06f, .frequency = 120 / size, .decay = 0.14f});
    sound.Add(Ring{.at = 0.06f, .frequency = 340 / size, .decay = 0.08f, .gain = 0.5f});
    sound.Add(Hiss{.at = 0.06f, .length = 0.03f, .low = 700, .high = 2500, .gain = 0.25f}).Normalize(0.45f);
}

// It is the bump's whole sound and also the base of Crash and Burst, so a change here is heard in
// all three. Both call it first, because its Normalize acts on everything already in the sound,
// and then set their gains against its level of 0.8.
void Thud(Waveform& sound) {
    sound.Add(Tone{.length = 0.35f, .frequency = 95, .glideTo = 45, .envelope = {.attack = 0.002f, .decay = 0.4f}});
    sound.Add(Hiss{.length = 0.2f, .high = 700, .gain = 0.7f, .envelope = {.attack = 0.001f, .decay = 0.25f}});
    sound.Normalize(0.8f);
}

/// A thud, sheet metal that buckles, and a few splinters that land after it.
void Crash(Waveform& sound) {
    Thud(sound);
    Scatter(sound, 26, {0, 0.09f}, {140, 1100}, 0.35f, 0.22f);
    sound.Add(Hiss{.length = 0.4f, .low = 500, .high = 3500, .gain = 0.6f, .envelope = {0.002f, 0.45f}});
    // How hard Saturate distorts depends on the level, so the level is fixed first. The splinters
    // are added afterwards and stay undistorted.
    sound.Normalize(1).Saturate(2);
    Scatter(sound, 16, {0.12f, 0.65f}, {2200, 5200}, 0.09f, 0.09f);
    // The splinters ring from their first sample; above their band that is only a click.
    sound.LowPass(9000).Reverb(0.5f, 0.2f).Fade(0.001f, 0.2f).Normalize(0.85f);
}

void Burst(Waveform& sound) {
    Thud(sound);
    sound.Add(Hiss{.low = 1500, .high = 5500, .gain = 0.4f, .envelope = {.decay = 1.6f, .release = 0.2f}});
    sound.Normalize(0.4f);
}

void Pump(Waveform& sound) {
    sound.Add(Hiss{.length = 0.5f, .low = 1200, .high = 4200, .envelope = {.attack = 0.3f, .release = 0.06f}});
    sound.Add(Ring{.at = 0.5f, .frequency = 420, .decay = 0.15f, .gain = 0.6f}).Normalize(0.2f);
}

void Flapping(Waveform& sound) {
    constexpr int Flaps = 8;
    for (int flap = 0; flap < Flaps; ++flap) {
        // Dividing the length by the number of flaps makes the gap across the loop's seam equal to
        // the others: 0.125 s in a 1 s clip.
        const float at = sound.Length() * float(flap) / Flaps;
        sound.Add(Ring{.at = at, .frequency = 75, .decay = 0.12f});
        sound.Add(Hiss{.at = at, .length = 0.06f, .high = 800, .gain = 0.6f, .envelope = {.decay = 0.09f}});
    }
    sound.Add(Hiss{.low = 50, .high = 250, .gain = 0.3f}).Normalize(0.5f);
}

void Relay(Waveform& sound) {
    sound.Add(Ring{.frequency = 1500, .decay = 0.025f}).Add(Ring{.frequency = 620, .decay = 0.04f}).Normalize(0.25f);
}

/// Two horns a third apart.
void Horn(Waveform& sound) {
    for (const float frequency : {350.f, 440.f})
        sound.Add(Tone{.frequency = frequency, .wave = Wave::Saw, .envelope = {.attack = 0.02f, .release = 0.08f}});
    sound.Resonate(1700, 3, 1).LowPass(2400).Normalize(0.55f);
}

void Siren(Waveform& sound) {
    // One sweep of the pitch fills the clip, 1/3 Hz for 3 s, so the loop ends at the pitch where
    // it began.
    const float rate = 1 / sound.Length();
    sound.Add(Tone{.frequency = 820, .wave = Wave::Triangle, .vibrato = 4.5f, .vibratoRate = rate});
    sound.LowPass(2600).Normalize(0.4f);
}

/// The same recipe comes out differently under each name.
std::vector<Zelk_Settings::Clip> Variants(int count, decltype(AudioClip::Loop) make, const std::string& name,
                                          float seconds, const AudioClip::Recipe& recipe) {
    std::vector<Zelk_Settings::Clip> clips;
    // The number is part of the name, as in "Gear 1", and the name decides the variation, so
    // renaming a clip also changes its sound.
    for (int number = 1; number <= count; ++number)
        clips.push_back(make(name + " " + ToText(number), seconds, recipe));
    return clips;
}

}  // namespace

void FillVehicleSounds(Zelk_Settings& settings) {
    settings.audioMixer = std::make_shared<AudioMixerGroup>();
    settings.audioMixer->volume = VehiclesVolume;
    FillEngineSounds(settings);

    settings.windClip = AudioClip::Loop("Wind", 6, Wind);
    settings.brakeClip = AudioClip::Loop("Brakes", 1, Brakes);
    settings.reversingClip = AudioClip::Loop("Reverse Whine", 1, ReverseWhine);
    settings.NOSClip = AudioClip::Loop("Nitrous", 1.5f, Nitrous);
    settings.turboClip = AudioClip::Loop("Turbo", 1.5f, TurboWhistle);
    settings.wheelFlatClip = AudioClip::Loop("Flat Tyre", 1, Flapping);
    settings.wheelDeflateClip = AudioClip::OneShot("Tyre Burst", 1.2f, Burst);
    settings.wheelInflateClip = AudioClip::OneShot("Tyre Pump", 0.7f, Pump);
    settings.indicatorClip = AudioClip::OneShot("Relay", 0.06f, Relay);
    settings.bumpClip = AudioClip::OneShot("Bump", 0.4f, Thud);
    settings.gearClips = Variants(3, AudioClip::OneShot, "Gear", 0.25f, GearClunk);
    settings.crashClips = Variants(4, AudioClip::OneShot, "Crash", 1, Crash);
    settings.blowoutClip = Variants(2, AudioClip::OneShot, "Blow-Off", 0.5f, BlowOff);
    settings.exhaustFlameClips = Variants(2, AudioClip::Loop, "Exhaust Pops", 1.2f, Pops);
}

std::shared_ptr<AudioClip> TyreSound(Ground ground) {
    const auto loop = [&](AudioClip::Recipe recipe) {
        return AudioClip::Loop("Tyre On " + ToText(ground), 2.5f, std::move(recipe));
    };
    // Asphalt leaves the switch for the last return, which also serves a value outside the enum.
    // There is no default, so a compiler can warn when a new ground lacks a case.
    switch (ground) {
    case Ground::PackedSnow:
        return loop(Crunch);
    case Ground::DeepSnow:
        return loop(Plough);
    case Ground::Ice:
        return loop(Glide);
    case Ground::Concrete:
        return loop([](Waveform& sound) { Squeal(sound, 1150); });
    case Ground::Asphalt:
        break;
    }
    return loop([](Waveform& sound) { Squeal(sound, 900); });
}

std::shared_ptr<AudioClip> HornSound() {
    static const auto clip = AudioClip::OneShot("Horn", 0.55f, Horn);
    return clip;
}

std::shared_ptr<AudioClip> SirenSound() {
    static const auto clip = AudioClip::Loop("Siren", 3, Siren);
    return clip;
}

}  // namespace Tavrin::Content
