#pragma once

#include "engine/audio/AudioClip.h"

#include <future>
#include <list>

namespace engine {

/// The samples of the clips that have been heard, as OpenAL buffers. It needs a current context all its life.
class ClipBuffers {
public:
    /// Clips longer than `longestAtOnce` seconds are synthesised on a thread of their own.
    explicit ClipBuffers(float longestAtOnce) : _longestAtOnce(longestAtOnce) {}
    ClipBuffers(const ClipBuffers&) = delete;
    ~ClipBuffers();

    /// 0 while the clip is being made, and when its recipe has failed.
    unsigned BufferOf(const AudioClip& clip);
    /// Frees the buffers of clips that no longer exist.
    void Sweep();

private:
    struct Entry {
        Ref<const AudioClip> clip;
        std::future<Waveform> synthesis;
        unsigned buffer = 0;
    };

    float _longestAtOnce;
    std::list<Entry> _entries;
};

}  // namespace engine
