/*
 * Builds clips as a length and a function that makes the samples on demand.
 */
#include "engine/audio/AudioClip.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::OneShot(std::string name, float seconds, Recipe recipe) {
    return Create(std::move(name), seconds, false, std::move(recipe));
}

std::shared_ptr<AudioClip> AudioClip::Loop(std::string name, float seconds, Recipe recipe) {
    return Create(std::move(name), seconds, true, std::move(recipe));
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, float seconds, bool loops, Recipe recipe) {
    auto clip = std::make_shared<AudioClip>();
    clip->_length = seconds;
    // The seed comes from the name, so it must be hashed before the name is moved below. The
    // function holds copies and no pointer to the clip, so it can outlive it.
    clip->_synthesise = [=, seed = std::hash<std::string>()(name), recipe = std::move(recipe)] {
        Waveform sound(seconds, loops, seed);
        recipe(sound);
        return sound;
    };
    clip->name = std::move(name);
    return clip;
}

}  // namespace engine
