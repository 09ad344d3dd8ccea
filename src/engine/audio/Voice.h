#pragma once

#include "engine/audio/AudioOutput.h"

namespace engine {

/// One sound on its way to the speakers: an OpenAL source with its filter. It needs a current context all its life.
class Voice {
public:
    Voice(const HeardSound& sound, unsigned buffer);
    Voice(const Voice&) = delete;
    ~Voice();

    int SoundId() const { return _soundId; }
    void Follow(const HeardSound& sound);
    /// Called each frame once its sound is over. It fades rather than clicks, and answers true when it is silent.
    bool RingOut();

private:
    void SetFilter(const HeardSound& sound);

    std::shared_ptr<AudioClip> _clip;  ///< keeps the buffer alive
    int _soundId;
    unsigned _source = 0;
    unsigned _filter = 0;
    bool _loops = false;
    int _framesFaded = 0;
};

}  // namespace engine
