/*
 * Makes one clip on the first call, from two decaying rings, and hands that same clip to every
 * later caller.
 */
#include "content/sounds/InterfaceSounds.h"

#include "engine/audio/AudioClip.h"

using namespace engine;

namespace Tavrin::Content {

std::shared_ptr<AudioClip> ButtonClickSound() {
    static const auto clip = AudioClip::OneShot("Button Click", 0.09f, [](Waveform& sound) {
        sound.Add(Ring{.frequency = 1250, .decay = 0.05f});
        sound.Add(Ring{.frequency = 620, .decay = 0.08f, .gain = 0.6f});
        sound.Normalize();
    });
    return clip;
}

}  // namespace Tavrin::Content
