#include "content/sounds/EngineSounds.h"

#include "engine/audio/Waveform.h"
#include "vehicle/core/Zelk_Settings.h"
#include "vehicle/effects/Zelk_Audio.h"

using namespace engine;

namespace Tavrin::Content {
namespace {

/// Each layer keeps to its own part of the spectrum, so that they never cancel each other.
struct Layer {
    const char* name;
    float rpm;  ///< at a pitch of 1; it gives the loop a whole number of cycles
    /// A layer is at its loudest just above its band, so every band ends beyond the rev limiter.
    float minRPM, maxRPM;
    float low, high;  ///< hertz
    float pipe;       ///< hertz: the exhaust's resonance
    float breath;     ///< the share of noise in each pulse
    float loudness;
};

constexpr Layer Idle{"Engine Idle", 1440, -7600, 7600, 40, 420, 150, 0.12f, 0.42f};
constexpr Layer Low{"Engine Low", 2400, -600, 7600, 60, 750, 240, 0.15f, 0.55f};
constexpr Layer Medium{"Engine Medium", 3840, 1500, 9500, 330, 1300, 520, 0.25f, 0.36f};
constexpr Layer High{"Engine High", 6000, 3800, 11000, 900, 2400, 1300, 0.5f, 0.4f};

constexpr float LoopSeconds = 2;
constexpr float FiringsPerRevolution = 2;
/// No two cylinders are quite alike, which gives the engine its lope.
constexpr std::array CylinderStrengths{1.f, 0.8f, 0.93f, 0.72f};

/// A quick rise and a slow fall over one firing, whose phase is 0..1.
float Pulse(float phase, float sharpness) {
    const float x = phase * sharpness;
    return x * std::exp(1 - x) * (1 - phase);
}

void Fire(Waveform& sound, const Layer& layer, bool underLoad) {
    const float rate = layer.rpm / 60 * FiringsPerRevolution;
    std::vector<float> strengths(RoundToInt(rate * LoopSeconds));
    for (std::size_t i = 0; i < strengths.size(); ++i)
        strengths[i] = CylinderStrengths[i % CylinderStrengths.size()] * sound.Dice().Range(0.88f, 1);
    const auto pressure = [&](float time) {
        const float firings = time * rate;
        return strengths[FloorToInt(firings) % strengths.size()] * Pulse(Repeat(firings, 1), underLoad ? 14 : 11);
    };

    sound.Add(pressure);
    sound.Mix(sound.NewLayer().Add(Hiss{.high = 2 * layer.high}).Modulate(pressure), 3 * layer.breath);
    sound.Resonate(layer.pipe, 3, 2).Resonate(layer.pipe * 2.3f, 4, 1.2f).HighPass(layer.low);
    sound.Normalize(1).Saturate(underLoad ? 1.6f : 1).LowPass(layer.high * (underLoad ? 1 : 0.8f)).HighPass(layer.low);
    sound.Normalize(layer.loudness * (underLoad ? 1 : 0.62f));
}

Zelk_Settings::Clip LayerClip(const Layer& layer, bool underLoad) {
    return AudioClip::Loop(std::string(layer.name) + (underLoad ? " On" : " Off"), LoopSeconds,
                           [=](Waveform& sound) { Fire(sound, layer, underLoad); });
}

/// The starter's whine labours over each compression, and winds down as the engine catches.
void Crank(Waveform& sound) {
    constexpr float Cranking = 1;
    constexpr float Compressions = 7;  ///< a second
    Waveform motor = sound.NewLayer();
    motor.Add(Tone{.length = Cranking,
                   .frequency = 190,
                   .glideTo = 235,
                   .wave = Wave::Saw,
                   .envelope = {.attack = 0.06f, .release = 0.1f},
                   .vibrato = 2.5f,
                   .vibratoRate = Compressions,
                   .lowPass = 1300});
    motor.Add(Hiss{.length = Cranking, .low = 700, .high = 2600, .gain = 0.5f});
    motor.Modulate([](float time) { return 0.6f + 0.4f * std::sin(2 * Pi * Compressions * time); });
    sound.Mix(motor, 0.45f).Add(Ring{.frequency = 820, .decay = 0.05f, .gain = 0.4f});
    for (float at = 0.1f; at < Cranking; at += 1 / Compressions)
        sound.Add(Ring{.at = at, .frequency = 85, .decay = 0.16f, .gain = 0.7f});
    for (float at = Cranking - 0.05f; at < Cranking + 0.3f; at += 0.03f)
        sound.Add(Ring{.at = at, .frequency = 115, .decay = 0.08f, .gain = 2 * (Cranking + 0.35f - at)});
    sound.Fade(0.002f, 0.1f).Normalize(0.55f);
}

}  // namespace

void FillEngineSounds(Zelk_Settings& settings) {
    settings.engineIdleClipOn = LayerClip(Idle, true);
    settings.engineIdleClipOff = LayerClip(Idle, false);
    settings.engineLowClipOn = LayerClip(Low, true);
    settings.engineLowClipOff = LayerClip(Low, false);
    settings.engineMedClipOn = LayerClip(Medium, true);
    settings.engineMedClipOff = LayerClip(Medium, false);
    settings.engineHighClipOn = LayerClip(High, true);
    settings.engineHighClipOff = LayerClip(High, false);
    settings.engineStartClip = AudioClip::OneShot("Starter", 1.45f, Crank);
}

void TuneEngineLayers(Zelk_Audio& audio) {
    constexpr std::array InOrder{Low, Medium, High, Idle};
    for (std::size_t i = 0; i < InOrder.size(); ++i) {
        Zelk_Audio::EngineSound& sound = audio.engineSounds.at(i);
        sound.minRPM = InOrder[i].minRPM;
        sound.maxRPM = InOrder[i].maxRPM;
        sound.minPitch = sound.minRPM / InOrder[i].rpm;
        sound.maxPitch = sound.maxRPM / InOrder[i].rpm;
        sound.minDistance = 7;
        sound.maxDistance = 80;
    }
}

}  // namespace Tavrin::Content
