#pragma once

#include "engine/audio/Waveform.h"
#include "engine/scene/Resources.h"

namespace engine {

/// A sound of known length. Its samples are made when it is first heard, so a silent run never pays for them.
class AudioClip : public Asset {
public:
    /// Fills a silent waveform. It runs on another thread: capture by value, and touch nothing of the scene.
    using Recipe = std::function<void(Waveform& sound)>;

    static std::shared_ptr<AudioClip> OneShot(std::string name, float seconds, Recipe recipe);
    static std::shared_ptr<AudioClip> Loop(std::string name, float seconds, Recipe recipe);

    float Length() const { return _length; }
    /// Runs the recipe. The result is the same each time.
    Waveform Synthesise() const { return _synthesise(); }
    /// The same, as work that may outlive the clip.
    const std::function<Waveform()>& Synthesis() const { return _synthesise; }

private:
    static std::shared_ptr<AudioClip> Create(std::string name, float seconds, bool loops, Recipe recipe);

    float _length = 0;
    std::function<Waveform()> _synthesise;
};

/// Sources whose volume is set together.
struct AudioMixerGroup : Asset {
    float volume = 1;
    std::shared_ptr<AudioMixerGroup> parent;
};

}  // namespace engine
