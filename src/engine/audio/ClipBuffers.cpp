/*
 * Caches one OpenAL buffer per clip. The first request starts the synthesis, a later or the same
 * request uploads the result, and sweeping drops entries whose clip is gone.
 */
#include "engine/audio/ClipBuffers.h"

#include <AL/al.h>
#include <AL/alext.h>

namespace engine {
namespace {

ALuint Upload(const Waveform& sound) {
    const auto bytes = std::as_bytes(std::span(sound.Samples()));
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, bytes.data(), static_cast<ALsizei>(bytes.size()),
                 Waveform::SampleRate);
    return buffer;
}

// A deferred synthesis reports deferred, not timeout, so it does not count as running.
bool IsRunning(const std::future<Waveform>& synthesis) {
    return synthesis.valid() && synthesis.wait_for(std::chrono::seconds(0)) == std::future_status::timeout;
}

}  // namespace

ClipBuffers::~ClipBuffers() {
    for (const Entry& entry : _entries)
        alDeleteBuffers(1, &entry.buffer);
}

unsigned ClipBuffers::BufferOf(const AudioClip& clip) {
    auto entry = std::ranges::find_if(_entries, [&](const Entry& each) { return each.clip == &clip; });
    if (entry == _entries.end()) {
        const auto when = clip.Length() > _longestAtOnce ? std::launch::async : std::launch::deferred;
        entry = _entries.insert(_entries.end(), {clip, std::async(when, clip.Synthesis())});
    }
    // Taking the result empties the future, so this happens once, even if the recipe throws and
    // the buffer stays 0. A deferred recipe runs right here, on the caller's thread.
    if (entry->synthesis.valid() && !IsRunning(entry->synthesis))
        Log::Guarded([&] { entry->buffer = Upload(entry->synthesis.get()); });
    return entry->buffer;
}

void ClipBuffers::Sweep() {
    std::erase_if(_entries, [](const Entry& entry) {
        // An entry still being synthesised is kept, because destroying its future would block
        // until the thread finished.
        const bool unused = !entry.clip && !IsRunning(entry.synthesis);
        if (unused)
            alDeleteBuffers(1, &entry.buffer);
        return unused;
    });
}

}  // namespace engine
