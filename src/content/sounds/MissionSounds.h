#pragma once

#include <memory>

namespace engine {
class AudioClip;
}

namespace Tavrin::Content {

/// A bright two-note chime, for a checkpoint gate passed.
std::shared_ptr<engine::AudioClip> GatePassSound();
/// A hollow plastic knock, for a cone sent flying.
std::shared_ptr<engine::AudioClip> ConeKnockSound();

}  // namespace Tavrin::Content
