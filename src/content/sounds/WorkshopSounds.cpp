/*
 * Makes the sounds of steps and of work on the car. ClipOf builds four one-shot clips on its first
 * call, and all sources share them. AddWorkshopSound puts a source with one of these clips on a
 * new child and leaves the playing to its caller. AddHandlingSounds gives the player two such
 * sources and a component that plays them when quest events arrive, so the code that moves the
 * parts need not know about sound.
 */
#include "content/sounds/WorkshopSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Waveform.h"
#include "foundation/quest_events/QuestEventBus.h"

using namespace engine;

namespace Tavrin::Content {
namespace {

void Footstep(Waveform& sound) {
    sound.Add(Ring{.frequency = 85, .decay = 0.09f});
    sound.Add(
        Hiss{.length = 0.16f, .low = 500, .high = 2600, .gain = 0.45f, .envelope = {.attack = 0.02f, .decay = 0.2f}});
    sound.Normalize(0.16f);
}

void Latch(Waveform& sound) {
    sound.Add(Ring{.frequency = 72, .decay = 0.25f});
    sound.Add(Ring{.frequency = 155, .decay = 0.15f, .gain = 0.6f});
    sound.Add(Ring{.at = 0.03f, .frequency = 1450, .decay = 0.05f, .gain = 0.25f});
    sound.Add(Hiss{.length = 0.05f, .low = 600, .high = 4000, .gain = 0.3f, .envelope = {.decay = 0.06f}});
    sound.Normalize(0.5f);
}

void PickUp(Waveform& sound) {
    sound.Add(
        Hiss{.length = 0.14f, .low = 700, .high = 3000, .gain = 0.5f, .envelope = {.attack = 0.04f, .decay = 0.2f}});
    sound.Add(Ring{.at = 0.03f, .frequency = 540, .decay = 0.16f, .gain = 0.5f});
    sound.Add(Ring{.at = 0.03f, .frequency = 1310, .decay = 0.1f, .gain = 0.25f});
    sound.Normalize(0.25f);
}

/// The detail lands in its place, and a ratchet pulls it tight.
void Ratchet(Waveform& sound) {
    sound.Add(Ring{.frequency = 120, .decay = 0.22f});
    sound.Add(Ring{.frequency = 410, .decay = 0.3f, .gain = 0.4f});
    for (int click = 0; click < 7; ++click) {
        // The seven clicks run from 0.2 s to 0.47 s, after the part has landed at 0, and climb
        // from 2300 to 2540 Hz as it tightens.
        const float at = 0.2f + 0.045f * float(click);
        sound.Add(Ring{.at = at, .frequency = 2300 + 40 * float(click), .decay = 0.03f, .gain = 0.35f});
        sound.Add(Ring{.at = at, .frequency = 950, .decay = 0.025f, .gain = 0.25f});
    }
    sound.Normalize(0.5f);
}

std::shared_ptr<AudioClip> ClipOf(WorkshopSound sound) {
    // The enum's value is the index below, so the entries must keep the order of WorkshopSound,
    // and a new sound needs its clip here too.
    static const std::shared_ptr<AudioClip> clips[] = {
        AudioClip::OneShot("Footstep", 0.2f, Footstep), AudioClip::OneShot("Latch", 0.4f, Latch),
        AudioClip::OneShot("Pick Up", 0.3f, PickUp), AudioClip::OneShot("Ratchet", 0.7f, Ratchet)};
    return clips[static_cast<int>(sound)];
}

/// Plays a sound for each quest event that stands for a movement of the hands.
class HandlingSounds : public Component {
public:
    Ref<AudioSource> pickUp;
    Ref<AudioSource> ratchet;
    FIELDS(HandlingSounds, pickUp, ratchet)

private:
    void OnCreate() override { Quests::QuestEventBus::Published.Add(this, &HandlingSounds::Play); }

    void Play(const Quests::QuestEvent& event) const {
        using namespace Quests::QuestEvents;
        // Unpacking a box shares the sound of a grab, and removing a detail that of fitting one.
        // Other events pass in silence.
        if (event.Name == DetailGrabbed || event.Name == BoxUnpacked)
            pickUp->Play();
        else if (event.Name == DetailInstalled || event.Name == DetailRemoved)
            ratchet->Play();
    }
};

}  // namespace

AudioSource& AddWorkshopSound(Object& parent, WorkshopSound sound) {
    auto& source = parent.AddChild(std::string(EnumName(sound)) + " Sound").Add<AudioSource>();
    source.clip = ClipOf(sound);
    return source;
}

void AddHandlingSounds(Object& player) {
    // Play uses both sources without a check, so they must be set before the first of its events
    // arrives.
    auto& sounds = player.Add<HandlingSounds>();
    sounds.pickUp = AddWorkshopSound(player, WorkshopSound::PickUp);
    sounds.ratchet = AddWorkshopSound(player, WorkshopSound::Ratchet);
}

}  // namespace Tavrin::Content
