#pragma once

#include "engine/audio/AudioClip.h"

namespace engine {

/// A playing source as the listener hears it.
struct HeardSound {
    int id = 0;
    std::shared_ptr<AudioClip> clip;
    float time = 0;
    bool loop = false;
    float gain = 1;
    float pitch = 1;
    Vec3 direction;  ///< in the listener's space
    float lowPassCutoff = Infinity;
    float highPassCutoff = 0;
    float highPassResonance = 1;
};

/// Where the sound comes out. The game runs just the same, in silence, while there is none.
class AudioOutput {
public:
    /// The system's speakers; none when it has no sound device.
    static std::unique_ptr<AudioOutput> OpenSpeakers();
    /// An output that plays only into Render.
    static std::unique_ptr<AudioOutput> OpenLoopback();
    static AudioOutput* Current();

    virtual ~AudioOutput() = default;

    /// Makes these the sounds that are heard. Of too many, the quietest are left out.
    virtual void Play(std::vector<HeardSound> sounds) = 0;
    /// Holds everything where it is, while the application is paused.
    virtual void SetSuspended(bool suspended) = 0;
    /// The next stretch of a loopback output, at Waveform::SampleRate: x is the left ear, y the right.
    virtual std::vector<Vec2> Render(float seconds) = 0;
};

}  // namespace engine
