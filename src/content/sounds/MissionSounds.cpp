/*
 * Builds two short effects from decaying rings, with a burst of noise in the knock; each clip is
 * made on the first call and shared by later callers.
 */
#include "content/sounds/MissionSounds.h"

#include "engine/audio/AudioClip.h"

using namespace engine;

namespace Tavrin::Content {

std::shared_ptr<AudioClip> GatePassSound() {
    static const auto clip = AudioClip::OneShot("Gate Chime", 0.7f, [](Waveform& sound) {
        // Note 83 starts 0.09 s after 76, while the first still rings, so the two overlap in a
        // rising fifth (seven semitones).
        for (const auto& [at, note] : {std::pair{0.f, 76.f}, std::pair{0.09f, 83.f}}) {
            const float frequency = Waveform::NoteFrequency(note);
            sound.Add(Ring{.at = at, .frequency = frequency, .decay = 0.5f});
            sound.Add(Ring{.at = at, .frequency = 2 * frequency, .decay = 0.25f, .gain = 0.25f});
        }
        sound.Reverb(0.4f, 0.2f).Normalize(0.45f);
    });
    return clip;
}

std::shared_ptr<AudioClip> ConeKnockSound() {
    static const auto clip = AudioClip::OneShot("Cone Knock", 0.35f, [](Waveform& sound) {
        sound.Add(Ring{.frequency = 190, .decay = 0.12f});
        sound.Add(Ring{.frequency = 470, .decay = 0.08f, .gain = 0.5f});
        sound.Add(Hiss{.length = 0.04f, .low = 800, .high = 3500, .gain = 0.35f, .envelope = {.decay = 0.05f}});
        sound.Normalize(0.5f);
    });
    return clip;
}

}  // namespace Tavrin::Content
