/*
 * Renders the game's sounds one by one through a loopback output and writes each to a WAV file.
 * EverySound gathers the clips with their names and whether they loop, the chapter plays and
 * renders each in turn, and WriteWave stores the samples unclipped. One output serves all the
 * clips, so it is emptied after each.
 */
#include "autoplay/Target.h"
#include "content/sounds/InterfaceSounds.h"
#include "content/sounds/Music.h"
#include "content/sounds/VehicleSounds.h"
#include "content/sounds/WorkshopSounds.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Text.h"
#include "tour/Tour.h"
#include "vehicle/core/Zelk_Settings.h"

#include <fstream>

using namespace engine;

namespace {

/// A stereo WAV file of 32-bit floats, so that anything above full scale stays visible.
void WriteWave(const std::string& path, const std::vector<Vec2>& samples) {
    // Binary mode keeps the platform from translating bytes that happen to look like line ends,
    // which would spoil the samples.
    std::ofstream file(path, std::ios::binary);
    if (!file)
        throw autoplay::Failure("cannot write " + path);
    // Writes the value's bytes as they lie in memory, so the casts at the calls set each field's
    // width, and the order suits WAV on a little-endian machine.
    const auto put = [&](auto value) { file.write(reinterpret_cast<const char*>(&value), sizeof value); };
    // A sample is a pair of floats, 8 bytes: 48000 samples make 384000.
    const auto dataSize = std::uint32_t(samples.size() * sizeof(Vec2));
    file.write("RIFF", 4);
    // Counts all that follows this field: 4 bytes for "WAVE", 24 for the format chunk and 8 for
    // the data chunk's header, then the samples. With 384000 bytes of data it is 384036.
    put(std::uint32_t(36 + dataSize));
    file.write("WAVEfmt ", 8);
    put(std::uint32_t(16));
    put(std::uint16_t(3));  // IEEE float
    // From here the format chunk's order is fixed: channels, sample rate, bytes a second, bytes a
    // frame, bits a channel.
    put(std::uint16_t(2));
    put(std::uint32_t(Waveform::SampleRate));
    put(std::uint32_t(Waveform::SampleRate * sizeof(Vec2)));
    put(std::uint16_t(sizeof(Vec2)));
    put(std::uint16_t(32));
    file.write("data", 4);
    put(dataSize);
    file.write(reinterpret_cast<const char*>(samples.data()), dataSize);
}

// Shares ownership of the clip, which must outlive the local settings it was taken from.
struct Heard {
    std::string name;
    std::shared_ptr<AudioClip> clip;
    bool loop = false;
};

std::vector<Heard> EverySound() {
    Zelk_Settings settings;
    Tavrin::Content::FillVehicleSounds(settings);
    std::vector<Heard> sounds;
    // Both helpers read the clip's name, so every clip passed to them must be set.
    const auto loop = [&](const std::shared_ptr<AudioClip>& clip) { sounds.push_back({clip->name, clip, true}); };
    const auto shot = [&](const std::shared_ptr<AudioClip>& clip) { sounds.push_back({clip->name, clip, false}); };

    for (const auto& clip :
         {settings.engineIdleClipOn, settings.engineIdleClipOff, settings.engineLowClipOn, settings.engineLowClipOff,
          settings.engineMedClipOn, settings.engineMedClipOff, settings.engineHighClipOn, settings.engineHighClipOff,
          settings.windClip, settings.brakeClip, settings.reversingClip, settings.NOSClip, settings.turboClip,
          settings.wheelFlatClip, Tavrin::Content::SirenSound()})
        loop(clip);
    for (const auto& clip : settings.exhaustFlameClips)
        loop(clip);
    for (const Tavrin::Content::Ground ground : Tavrin::Content::AllGrounds)
        loop(Tavrin::Content::TyreSound(ground));
    for (const auto* tracks :
         {&Tavrin::Content::GarageTracks(), &Tavrin::Content::CasualTracks(), &Tavrin::Content::PursuitTracks()}) {
        for (const auto& track : *tracks)
            sounds.push_back({"Music " + track->name, track, true});
    }

    for (const auto& clip :
         {settings.engineStartClip, settings.wheelDeflateClip, settings.wheelInflateClip, settings.indicatorClip,
          settings.bumpClip, Tavrin::Content::HornSound(), Tavrin::Content::ButtonClickSound()})
        shot(clip);
    for (const auto* clips : {&settings.gearClips, &settings.crashClips, &settings.blowoutClip})
        for (const auto& clip : *clips)
            shot(clip);

    using enum Tavrin::Content::WorkshopSound;
    // The workshop sounds are made by adding them to an object, so one is created to carry them;
    // just their clips are kept.
    Object& bench = Object::Create("Sound Bench");
    for (const auto sound : {Footstep, Latch, PickUp, Ratchet})
        shot(Tavrin::Content::AddWorkshopSound(bench, sound).clip);
    return sounds;
}

/// Every clip, each alone through the loopback output, straight ahead at full volume: a loop twice over, so that its
/// seam is heard, and a one-shot with a little silence after it. Writes "sounds-<clip>.wav".
const tour::Chapter Sounds("sounds", [](tour::Tourist& player) {
    player.Start({.scene = "MainMenu"});
    const std::unique_ptr<AudioOutput> output = AudioOutput::OpenLoopback();
    int id = 1000;
    for (const Heard& heard : EverySound()) {
        output->Play({{.id = ++id, .clip = heard.clip, .loop = heard.loop, .direction = {0, 0, 1}}});
        // A loop of 3 seconds gives 6, a one-shot of 0.5 gives 0.7.
        const float seconds = heard.loop ? 2 * heard.clip->Length() : heard.clip->Length() + 0.2f;
        std::string name = heard.name;
        // A clip named "Music Dusk" ends up in "sounds-music-dusk.wav"; two clips with the same
        // name would share one file.
        std::ranges::replace(name, ' ', '-');
        const std::string path = player.Prefix() + ToLower(name) + ".wav";
        WriteWave(path, output->Render(seconds));
        // Plays an empty list and throws away a tenth of a second, so that the end of this clip
        // does not run into the next file.
        output->Play({});
        output->Render(0.1f);
        fmt::print("{}\n", path);
    }
});

}  // namespace
