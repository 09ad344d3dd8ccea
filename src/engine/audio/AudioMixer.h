#pragma once

#include "engine/audio/AudioSource.h"

namespace engine {

struct HeardSound;

/// Moves the playing sources along each frame, and tells the output how each one sounds from where the listener is.
class AudioMixer {
public:
    static AudioMixer& Get();

    /// Answers a number that no other playing has had.
    int Enlist(AudioSource& source);

private:
    void Update();
    void FollowListener();
    std::vector<HeardSound> Listen() const;
    HeardSound Hear(AudioSource& source) const;
    static float DopplerShift(AudioSource& source, float distance);

    std::vector<Ref<AudioSource>> _sources;
    int _lastTake = 0;
    Vec3 _earPosition;
    Quat _earRotation;
};

}  // namespace engine
