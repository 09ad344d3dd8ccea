#pragma once

#include "engine/scene/Object.h"

namespace engine {

/// The player's ears: the first one that is enabled. While there is none, they stay where they were.
class AudioListener : public Component {
public:
    static inline float volume = 1;  ///< the master volume, 0..1
    static inline bool paused = false;
};

}  // namespace engine
