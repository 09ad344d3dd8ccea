#pragma once

#include <memory>

namespace engine {
class AudioClip;
}

namespace Tavrin::Content {

/// For a button of the driving modes' screens.
std::shared_ptr<engine::AudioClip> ButtonClickSound();

}  // namespace Tavrin::Content
