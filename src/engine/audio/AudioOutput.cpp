/*
 * Plays the heard sounds through OpenAL, either to the speakers or into memory. Each frame's list
 * is matched to voices by sound id: known ids are updated, new ones get a voice once their buffer
 * is ready, and missing ones ring out. The open output registers itself as the current one until
 * it is destroyed.
 */
#include "engine/audio/AudioOutput.h"

#include "engine/audio/ClipBuffers.h"
#include "engine/audio/Voice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

namespace engine {
namespace {

constexpr std::size_t MostSounds = 64;
/// Seconds of sound that can be made within a frame.
constexpr float LongestClipMadeAtOnce = 3;

AudioOutput* current = nullptr;

/// An open device with its context.
class Device {
public:
    Device(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {
        alcMakeContextCurrent(_context);
        // The gains that arrive already include distance, so OpenAL must not weaken them again.
        alDistanceModel(AL_NONE);
    }
    Device(const Device&) = delete;
    ~Device() {
        // The order matters: a context is released before it is destroyed, and destroyed before
        // its device is closed.
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(_context);
        alcCloseDevice(_device);
    }

    ALCdevice* Handle() const { return _device; }

private:
    ALCdevice* _device;
    ALCcontext* _context;
};

class OpenAlOutput final : public AudioOutput {
public:
    OpenAlOutput(ALCdevice* device, ALCcontext* context, float longestClipMadeAtOnce)
        : _device(device, context), _buffers(longestClipMadeAtOnce) {
        current = this;
    }
    ~OpenAlOutput() override { current = nullptr; }

    void Play(std::vector<HeardSound> sounds) override {
        // Being stable, the sort keeps equally loud sounds in their given order, so the cut does
        // not swap them at random.
        std::ranges::stable_sort(sounds, std::greater(), &HeardSound::gain);
        sounds.resize(std::min(sounds.size(), MostSounds));

        // The id check comes first because RingOut advances the fade, which must not happen to a
        // sound that is still wanted.
        _voices.remove_if([&](Voice& voice) {
            return std::ranges::count(sounds, voice.SoundId(), &HeardSound::id) == 0 && voice.RingOut();
        });
        for (const HeardSound& sound : sounds)
            GiveVoice(sound);
        _buffers.Sweep();
    }

    void SetSuspended(bool suspended) override {
        if (suspended)
            alcDevicePauseSOFT(_device.Handle());
        else
            alcDeviceResumeSOFT(_device.Handle());
    }

    std::vector<Vec2> Render(float seconds) override {
        const int count = RoundToInt(seconds * Waveform::SampleRate);
        std::vector<Vec2> samples(count);
        alcRenderSamplesSOFT(_device.Handle(), samples.data(), count);
        return samples;
    }

private:
    // While the buffer is 0 no voice is made and the next frame tries again. The voice then starts
    // at the source's present time, so a late clip joins in step.
    void GiveVoice(const HeardSound& sound) {
        const auto voice = std::ranges::find(_voices, sound.id, &Voice::SoundId);
        if (voice != _voices.end())
            voice->Follow(sound);
        else if (const unsigned buffer = _buffers.BufferOf(*sound.clip))
            _voices.emplace_back(sound, buffer);
    }

    // Members are destroyed in reverse order, so voices go before the buffers they use, and both
    // before the context they need.
    Device _device;
    ClipBuffers _buffers;
    std::list<Voice> _voices;
};

std::unique_ptr<AudioOutput> Open(ALCdevice* device, std::vector<ALCint> attributes, float longestClipMadeAtOnce) {
    if (!device)
        return nullptr;
    // The closing 0 ends the attribute list, so these must come after the caller's pairs.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    return std::make_unique<OpenAlOutput>(device, context, longestClipMadeAtOnce);
}

}  // namespace

std::unique_ptr<AudioOutput> AudioOutput::OpenSpeakers() {
    auto output = Open(alcOpenDevice(nullptr), {}, LongestClipMadeAtOnce);
    if (!output)
        Log::Info("There is no sound device; the game will be silent.");
    return output;
}

// No clip is longer than Infinity, so all are synthesised within the call and what is rendered
// does not depend on thread timing.
std::unique_ptr<AudioOutput> AudioOutput::OpenLoopback() {
    return Open(alcLoopbackOpenDeviceSOFT(nullptr),
                {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY,
                 Waveform::SampleRate},
                Infinity);
}

AudioOutput* AudioOutput::Current() {
    return current;
}

}  // namespace engine
